/*
 * Runs one search job from start to end and checks the messages it sends. Job sets up the channel,
 * compiled filter and flags in its constructor. Each test then fills in roots, tags or a pool
 * before run() hands the job to search_job and drains the channel. An index that answers with
 * nothing keeps the expected counts down to the folder walk and the tags.
 */
#include "fs/search/search_job.h"

#include <gtest/gtest.h>

#include "fs/search/search_start.h"
#include "fs/search/search_test_support.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::TempDir;
using testing::drain;
using testing::flag;

class SilentIndex final : public platform::NameIndex {
 public:
  std::expected<platform::NameIndexAnswer, std::string> query(const platform::NameIndexQuery&) const override {
    return platform::NameIndexAnswer{};
  }
  platform::NameIndexProbe probe() const override { return platform::NameIndexProbe::Empty; }
};

struct Job {
  SilentIndex index;
  IndexAvailability availability{nullptr};
  IndexArmDiagnostics diagnostics{nullptr};
  base::FakeClock clock;
  SearchJob job;

  explicit Job(std::string query) {
    job.sender = base::make_channel<SearchMessage>();
    job.query = query;
    job.filter = std::make_shared<CompiledFilter>(compile_filter(query, SearchMode::Plain));
    job.cancel = flag();
    job.spotlight_answered = flag();
    job.generation = 9;
  }
  testing::Received run() {
    search_job(job, IndexArmServices{index, availability, clock, diagnostics});
    return drain(job.sender);
  }
};

// Length is not counted in bytes: "é" takes more than one byte in UTF-8 and is still too short,
// while a single Chinese or Korean character is enough.
TEST(SearchStart, LengthRule) {
  EXPECT_FALSE(search_text_long_enough(""));
  EXPECT_FALSE(search_text_long_enough("a"));
  EXPECT_FALSE(search_text_long_enough("é"));
  EXPECT_TRUE(search_text_long_enough("ab"));
  EXPECT_TRUE(search_text_long_enough("文"));
  EXPECT_TRUE(search_text_long_enough("한"));
}

TEST(SearchStart, SameFolderInThreeTabsIsWalkedOnce) {
  TempDir dir;
  dir.write("report.txt", "");
  const std::string folder = dir.path().string();
  Job job("report");
  // The folder is listed three times and comes back as one root. Walked three times, its one file
  // would give three hits.
  job.job.roots = search_roots_from({folder, "", folder, folder});
  EXPECT_EQ(job.job.roots, std::vector<std::string>{folder});
  auto pool = base::WorkerPool::create("t-job-", 2);
  ASSERT_TRUE(pool);
  job.job.pool = pool->get();
  const auto got = job.run();
  EXPECT_EQ(got.hits.size(), 1u);
  EXPECT_EQ(got.done, 1);
}

TEST(SearchJob, TagArmReportsAFileOnceAndSkipsGoneOnes) {
  TempDir dir;
  const std::string file = dir.write("a.txt", "xyz").string();
  Job job("work");
  // Both "work" and "homework" contain the query and list a.txt, so the file could be sent twice;
  // the one hit carries the first tag. "gone" is not created on disk, and "play" does not match.
  job.job.tags = {{"work", {file, (dir.path() / "gone").string()}},
                  {"homework", {file}},
                  {"play", {dir.path().string()}}};
  const auto got = job.run();
  ASSERT_EQ(got.hits.size(), 1u);
  EXPECT_EQ(got.hits[0].tag, std::optional<std::string>("work"));
  EXPECT_EQ(got.hits[0].name, "a.txt");
  EXPECT_EQ(got.hits[0].size, 3u);
}

TEST(SearchJob, CancelledSearchSendsOnlyItsDoneMark) {
  TempDir dir;
  dir.write("report.txt", "");
  Job job("report");
  job.job.roots = {dir.path().string()};
  job.job.tags = {{"report", {dir.path().string()}}};
  // Set before the run, although both the root and the tag would match, so a hit could come only
  // from ignoring the flag.
  job.job.cancel->store(true);
  const auto got = job.run();
  EXPECT_TRUE(got.hits.empty());
  EXPECT_EQ(got.done, 1);
}

}  // namespace
}  // namespace quorin::fs
