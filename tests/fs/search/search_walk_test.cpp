/*
 * Runs search_walk over real temporary folder trees and checks which items arrive as hits. Walk
 * builds a context with its own channel, cancel flag and hit counter, and run() starts at depth 0
 * and drains the channel. Tests adjust the context between those two steps, for example to add a
 * pool or show hidden items.
 */
#include "fs/search/search_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fs/search/search_test_support.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::TempDir;
using testing::drain;
using testing::flag;
using testing::paths_of;

struct Walk {
  SearchSender channel = base::make_channel<SearchMessage>();
  WalkContext context;

  Walk(std::string_view pattern, std::size_t limit, SearchMode mode = SearchMode::Wildcard) {
    context = WalkContext{.sink = HitSink{channel, 7},
                          .limit = limit,
                          .matcher = std::make_shared<CompiledFilter>(compile_filter(pattern, mode)),
                          .cancel = flag(),
                          .hits = std::make_shared<std::atomic<std::size_t>>(0),
                          .visibility_mode = 0,
                          .hide_rules = nullptr,
                          .pool = nullptr};
  }
  // The hit counter in the context is not reset here, so use a new Walk whenever the limit
  // matters. Draining straight away relies on search_walk returning after its pool work is done.
  testing::Received run(const std::filesystem::path& root) {
    search_walk(root.string(), 0, context);
    return drain(channel);
  }
};

TEST(SearchWalk, StopsAtDepth511BelowTheRoot) {
  TempDir dir;
  std::filesystem::path folder = dir.path();
  for (int depth = 0; depth < 600; ++depth) {
    std::filesystem::create_directory(folder / "d");
    folder /= "d";
  }
  // Each folder in the chain is named "d" and matches, and the limit of 1000 is above the 600
  // folders, so depth alone ends the walk.
  Walk walk("d", 1000);
  const auto got = walk.run(dir.path());
  // The folders at depth 0 … 511 are read, so the "d" items inside them
  // (depth 1 … 512 below the root) are reported; nothing deeper.
  EXPECT_EQ(got.hits.size(), 512u);
  for (const SearchHit& hit : got.hits) EXPECT_TRUE(hit.is_folder);
}

TEST(SearchWalk, ReportsRegularFilesAndFoldersButNeverFollowsLinks) {
  TempDir dir;
  dir.write("a/match.txt", "12345");
  dir.mkdir("a/match-folder");
  // Points back at the root, so following it would reach a/match.txt again. Both link names fit
  // the pattern, which means they are left out for being links and not for their names.
  std::filesystem::create_directory_symlink(dir.path(), dir.path() / "a" / "match-loop");
  std::filesystem::create_symlink(dir.path() / "a" / "match.txt", dir.path() / "a" / "match-link");
  Walk walk("match*", 100);
  const auto got = walk.run(dir.path());
  EXPECT_EQ(paths_of(got.hits), (std::vector<std::string>{(dir.path() / "a/match-folder").string(),
                                                           (dir.path() / "a/match.txt").string()}));
  const auto file = std::ranges::find(got.hits, std::string("match.txt"), &SearchHit::name);
  ASSERT_NE(file, got.hits.end());
  EXPECT_EQ(file->size, 5u);
  EXPECT_TRUE(file->modified.has_value());
  EXPECT_FALSE(file->tag.has_value());
}

TEST(SearchWalk, SendsExactlyTheLimitWhateverTheThreads) {
  TempDir dir;
  for (int f = 0; f < 20; ++f) {
    const auto folder = dir.mkdir("f" + std::to_string(f));
    // 20 folders with 500 files give 10,000 matches for 500 places, so the threads compete for the
    // last ones.
    for (int i = 0; i < 500; ++i) std::ofstream(folder / ("hit" + std::to_string(i)));
  }
  for (const std::size_t threads : {2u, 8u}) {
    auto pool = base::WorkerPool::create("t-walk-", threads);
    ASSERT_TRUE(pool);
    Walk walk("hit*", 500);
    // A bare pointer: the pool is declared before walk and so outlives it.
    walk.context.pool = pool->get();
    const auto got = walk.run(dir.path());
    EXPECT_EQ(got.hits.size(), 500u) << threads;
    auto paths = paths_of(got.hits);
    // std::unique compares neighbours only, which works because paths_of sorts. It returns the end
    // when no path occurs twice.
    EXPECT_EQ(std::unique(paths.begin(), paths.end()), paths.end());
  }
}

TEST(SearchWalk, HiddenItemsAreNeitherReportedNorEntered) {
  TempDir dir;
  // The file name fits the pattern, so its absence shows that .hidden is not entered.
  dir.write(".hidden/match.txt", "");
  dir.write(".match", "");
  dir.write("shown/match.md", "");
  Walk hiding("match*", 100);
  EXPECT_EQ(paths_of(hiding.run(dir.path()).hits), (std::vector<std::string>{(dir.path() / "shown/match.md").string()}));
  // The leading star is needed for ".match". The three hits are .hidden/match.txt, .match and
  // shown/match.md; ".hidden" itself does not match.
  Walk showing("*match*", 100);
  showing.context.visibility_mode = 2;
  EXPECT_EQ(showing.run(dir.path()).hits.size(), 3u);
}

TEST(SearchWalk, SendsNothingOnceCancelled) {
  TempDir dir;
  dir.write("match.txt", "");
  Walk walk("match*", 100);
  walk.context.cancel->store(true);
  EXPECT_TRUE(walk.run(dir.path()).hits.empty());
}

}  // namespace
}  // namespace quorin::fs
