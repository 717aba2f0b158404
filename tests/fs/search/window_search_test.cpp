/*
 * Drives WindowSearch in the order a window would: start a search on a pool, take the messages
 * that came in, then read the query, the done state and the ranked hits. It also checks which
 * requests are refused before any job starts. The index used here fails each query, so the hits
 * come from walking the tab folders.
 */
#include "fs/search/window_search.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::TempDir;

class NoIndex final : public platform::NameIndex {
 public:
  std::expected<platform::NameIndexAnswer, std::string> query(const platform::NameIndexQuery&) const override {
    return std::unexpected("none");
  }
  platform::NameIndexProbe probe() const override { return platform::NameIndexProbe::NoAnswer; }
};

struct Fixture {
  NoIndex index;
  IndexAvailability availability{nullptr};
  IndexArmDiagnostics diagnostics{nullptr};
  base::FakeClock clock;
  // Built from the members above, so it has to stay declared after them.
  IndexArmServices services{index, availability, clock, diagnostics};
};

TEST(WindowSearch, OnlyTheNewestSearchReachesTheWindow) {
  TempDir dir;
  for (int i = 0; i < 50; ++i) dir.write("old" + std::to_string(i), "");
  dir.write("newest.txt", "");
  Fixture f;
  WindowSearch search;
  {
    // With one thread the two jobs run one after the other. The old one has 50 matching files, and
    // none of them may show up in the hits. `search` and `f` are declared outside the block, so
    // they outlive the pool.
    auto pool = base::WorkerPool::create("t-win-", 1);
    ASSERT_TRUE(pool);
    const SearchRequest old{.text = "old", .tab_locations = {dir.path().string()}};
    ASSERT_TRUE(search.start(old, **pool, f.services));
    const SearchRequest newest{.text = "  newest ", .tab_locations = {dir.path().string()}};
    ASSERT_TRUE(search.start(newest, **pool, f.services));
  }  // the pool runs both jobs and ends
  EXPECT_TRUE(search.take_messages());
  EXPECT_TRUE(search.done());
  // The spaces around the typed text are gone.
  EXPECT_EQ(search.query(), "newest");
  const auto hits = search.ranked_hits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].name, "newest.txt");
}

TEST(WindowSearch, StartsNothingWithoutSomethingToSearch) {
  Fixture f;
  auto pool = base::WorkerPool::create("t-win-", 1);
  ASSERT_TRUE(pool);
  WindowSearch search;
  EXPECT_FALSE(search.start({.text = "a", .tab_locations = {"/"}}, **pool, f.services));
  // The bracket is not closed, so the expression cannot compile; invalid_pattern() tells this
  // refusal apart from the others.
  EXPECT_FALSE(search.start({.text = "a[", .mode = SearchMode::Regex, .tab_locations = {"/"}}, **pool, f.services));
  EXPECT_TRUE(search.invalid_pattern());
  EXPECT_FALSE(search.start({.text = "ab", .tab_locations = {""}}, **pool, f.services));
  // Nothing open and no tags: only a whole-computer index search runs.
  EXPECT_TRUE(search.start({.text = "ab", .index_global_scope = true}, **pool, f.services));
  EXPECT_TRUE(search.searching());
  // No messages were taken since the start, so clear() ends the searching state by itself, without
  // a done mark.
  search.clear();
  EXPECT_FALSE(search.searching());
}

}  // namespace
}  // namespace quorin::fs
