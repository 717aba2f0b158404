/*
 * Checks the polling that notices changes in the folders tabs show. A record names a folder, the
 * tab's load generation and the fingerprint of the listing the tab has; a pass compares that with
 * the disk and returns a report for each record out of date, keeping state per folder between
 * passes. The later tests cover the merging of queued request lists and the watch thread's main
 * function, which runs here on the test's own thread. No test moves the fake clock.
 */
#include "fs/watch/dir_poller.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "fs/listing/folder_listing.h"
#include "fs/watch/listing_fingerprint.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using namespace std::chrono_literals;

// Gives the same default rules for any folder; under them names that start with a dot are hidden.
HiddenRules dot_names_hidden(const std::string&) { return HiddenRules{}; }

WatchRecord record(std::string path, std::uint64_t generation = 0, std::uint64_t signature = 0, bool prompt = false) {
  WatchRecord r;
  r.path = std::move(path);
  r.generation = generation;
  r.signature = signature;
  r.prompt = prompt;
  return r;
}

class DirPollerTest : public ::testing::Test {
 protected:
  DirPollerTest() : poller(clock, &dot_names_hidden) { dir.write("a.txt", "x"); }

  std::string folder() const { return dir.path().string(); }
  // A record as the tab listed the folder now.
  WatchRecord listed_record(std::uint64_t generation = 7) const {
    // These rules must be the ones the poller gets from dot_names_hidden, or the first pass would
    // already see a difference. The folder must exist, as the scan's result is used unchecked.
    return record(folder(), generation, *scan_folder_fingerprint(folder(), HiddenRules{}));
  }

  quorin::testing::TempDir dir;
  base::FakeClock clock;
  DirPoller poller;
};

TEST_F(DirPollerTest, ANewFileIsReportedForEveryTabOfTheFolder) {
  const WatchRecords records{listed_record(1), listed_record(2)};
  EXPECT_TRUE(poller.run_pass(records).empty());  // baseline: the tabs are current
  dir.write("b.txt", "y");
  // Each tab has its own generation, so one change gives two reports. The true says that the
  // listing itself changed.
  EXPECT_EQ(poller.run_pass(records),
            (std::vector<WatchReport>{{folder(), 1, true}, {folder(), 2, true}}));
}

TEST_F(DirPollerTest, ContentChangesAndHiddenNamesLeaveTheFingerprintAlone) {
  const WatchRecords records{listed_record()};
  (void)poller.run_pass(records);
  // a.txt keeps its name and the two new names are hidden, so the visible listing stays the same.
  dir.write("a.txt", "longer contents");
  dir.write(".hidden", "");
  dir.mkdir(".hidden-folder");
  EXPECT_TRUE(poller.run_pass(records).empty());
}

TEST_F(DirPollerTest, ThePreviewedFileReportsAChangeWithoutAListingChange) {
  const auto file = dir.path() / "a.txt";
  WatchRecord record = listed_record();
  // The snapshot must match the disk down to the nanoseconds, or the first pass would report a
  // change. The size is the one byte the fixture wrote.
  record.item = ItemSnapshot{.item_path = file.string(), .size = 1, .modified = std::nullopt};
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  record.item->modified = base::FileTime{st.st_mtim.tv_sec, static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
  EXPECT_TRUE(poller.run_pass({record}).empty());
  // Five bytes instead of one, so the size differs even if the file's time has not moved on.
  dir.write("a.txt", "grown");
  EXPECT_EQ(poller.run_pass({record}), (std::vector<WatchReport>{{folder(), 7, false}}));
  record.item->item_path = (dir.path() / "gone").string();  // unreadable: no change
  EXPECT_TRUE(poller.run_pass({record}).empty());
}

TEST_F(DirPollerTest, AVanishedFolderIsReportedAsAChangedListing) {
  const WatchRecords records{listed_record()};
  (void)poller.run_pass(records);
  std::filesystem::remove_all(dir.path());
  // A folder that cannot be read any more counts as changed and is not skipped.
  EXPECT_EQ(poller.run_pass(records), (std::vector<WatchReport>{{folder(), 7, true}}));
}

TEST_F(DirPollerTest, FoldersLeftOutOfAPassLoseTheirState) {
  quorin::testing::TempDir other;
  (void)poller.run_pass({listed_record(), record(other.path().string())});
  EXPECT_EQ(poller.states().size(), 2U);
  (void)poller.run_pass({listed_record()});
  // State is kept only for the folders of the latest pass.
  EXPECT_EQ(poller.states().size(), 1U);
  EXPECT_TRUE(poller.states().contains(folder()));
}

TEST(CoalesceWatchRequests, TheNewerListWinsButKeepsOlderPrompts) {
  const WatchRecords older{record("/a", 1, 0, true), record("/b", 1, 0, false)};
  const WatchRecords newer{record("/a", 2), record("/b", 2), record("/c")};
  const WatchRecords merged = coalesce_watch_requests(older, newer);
  ASSERT_EQ(merged.size(), 3U);
  // The prompt comes from the older list and the generation from the newer; without the merge, a
  // prompt not yet acted on would be lost.
  EXPECT_TRUE(merged[0].prompt);
  EXPECT_EQ(merged[0].generation, 2U);
  EXPECT_FALSE(merged[1].prompt);
  EXPECT_FALSE(merged[2].prompt);
}

TEST(DirWatchMain, QueuedRequestsAreCoalescedAndOnePassWakesOnce) {
  quorin::testing::TempDir dir;
  dir.write("x", "");
  base::FakeClock clock;
  auto requests = base::make_channel<WatchRecords>();
  auto reports = base::make_channel<WatchReport>();
  int wakes = 0;
  auto wake = std::make_shared<const std::function<void()>>([&] { ++wakes; });
  const std::string folder = dir.path().string();
  // Two requests queued before the thread looks: only the newer one's
  // generation is reported.
  requests->send({record(folder, 1)});
  requests->send({record(folder, 2)});
  // Closed before the call, so that dir_watch_main handles what is queued and then returns instead
  // of waiting for more.
  requests->close();
  dir_watch_main(requests, reports, wake, clock, &dot_names_hidden);
  const auto report = reports->try_recv();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->generation, 2U);
  EXPECT_FALSE(reports->try_recv());
  EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace quorin::fs
