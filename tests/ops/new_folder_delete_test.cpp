/*
 * Creates numbered folders and deletes items for good, checking both the disk and the activity
 * log. A finished run leaves an entry with its counts of successes and failures, while a delete
 * cancelled before it starts leaves none. The log lists the newest entry first, so front() is the
 * operation just made.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ops/transfer/delete_job.h"
#include "ops/items/new_folder.h"
#include "ops/jobs/retry_slot.h"
#include "ops/ops_fixture.h"
#include "store/activity/activity_log.h"

namespace quorin::ops {
namespace {

using NewFolderAndDelete = OpsTest;

TEST_F(NewFolderAndDelete, TheNewFolderTakesTheFirstFreeNumberedName) {
  mkdir("p/untitled folder");
  // A file blocks a name as a folder does, so the search passes the plain name and number 2 and
  // ends at 3.
  write("p/untitled folder 2", "a file takes the name too");
  const RecordedActivity made = new_folder(at("p"), "untitled folder");
  EXPECT_TRUE(made.recorded);
  EXPECT_TRUE(sfs::is_directory(at("p/untitled folder 3")));
  const auto entries = store::activity_entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front().kind, store::ActivityKind::newdir);
  EXPECT_EQ(entries.front().succeeded, 1u);

  // A parent that is not there: one failure with its reason.
  new_folder(at("missing"), "untitled folder");
  EXPECT_EQ(store::activity_entries().front().failed, 1u);
  EXPECT_FALSE(sfs::exists(at("missing")));
}

TEST_F(NewFolderAndDelete, DeletingForGoodRemovesLinksButNotWhatTheyPointTo) {
  write("keep/important.txt", "keep me");
  mkdir("doomed/inner");
  write("doomed/inner/x.txt", "x");
  // The link sits inside the doomed folder. A delete that followed it would empty keep/ and take
  // important.txt along.
  sfs::create_directory_symlink(at("keep"), at("doomed/link"));
  write("b.txt", "b");
  const FileJobRef j = job(FileJobKind::DeletePermanently);
  const auto [ok, failed] =
      run_delete_permanently(*j, {at("doomed"), at("b.txt"), at("not-there.txt")});
  // Counts follow the paths passed in, not their contents: doomed is one success although it holds
  // a folder, a file and a link.
  EXPECT_EQ(ok, 2u);
  EXPECT_EQ(failed, 1u);
  EXPECT_FALSE(sfs::exists(at("doomed")));
  EXPECT_FALSE(sfs::exists(at("b.txt")));
  EXPECT_EQ(read_file(at("keep/important.txt")), "keep me");
  EXPECT_EQ(store::activity_entries().front().kind, store::ActivityKind::del_perm);
}

TEST_F(NewFolderAndDelete, ACancelledDeleteStopsAndRecordsNothing) {
  write("a.txt", "a");
  const FileJobRef j = job(FileJobKind::DeletePermanently);
  j->cancel();
  const auto [ok, failed] = run_delete_permanently(*j, {at("a.txt")});
  // An item never tried is neither a success nor a failure, so the counts do not add up to the
  // number of paths.
  EXPECT_EQ(ok + failed, 0u);
  EXPECT_TRUE(sfs::exists(at("a.txt")));
  EXPECT_TRUE(store::activity_entries().empty());
}

}  // namespace
}  // namespace quorin::ops
