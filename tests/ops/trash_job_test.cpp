/*
 * Runs trash jobs on a Trash folder inside the test's own tree and checks what arrives there, what
 * is recorded and what undo brings back. run_trash hands the items in batches to a function that
 * does the moving, either trash_items or a lambda of the test, and gets back pairs of paths for
 * what was moved. The undo steps depend on the order of calls: take_undo_records(1) fetches the
 * records the job before it has left.
 */
#include "ops/trash/trash_job.h"

#include <string>

#include <gtest/gtest.h>

#include "ops/jobs/file_job_list.h"
#include "ops/trash/trash_items.h"
#include "ops/undo/undo_job.h"
#include "ops/undo/undo_stack.h"
#include "ops/ops_fixture.h"
#include "store/activity/activity_log.h"
#include "support/env_guard.h"

namespace quorin::ops {
namespace {

// The home Trash inside the test's tree, on the items' volume.
class TrashJob : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    // XDG_DATA_HOME decides where the home Trash lies, so pointing it into the test's tree keeps
    // the user's own Trash out of the test.
    env.set("XDG_DATA_HOME", at("data").string());
  }
  sfs::path trash() const { return at("data/Trash"); }

  quorin::testing::EnvGuard env;
};

TEST_F(TrashJob, ItemsGoToTheTrashWithTheirRecordsAndUndoPutsThemBack) {
  write("docs/a b.txt", "A");
  mkdir("docs/folder");
  write("docs/folder/in.txt", "in");
  // Only the file is there, without an info file beside it, and its name must still count as
  // taken.
  write("data/Trash/files/a b.txt", "an older trashed file of the same name");
  const FileJobRef j = job(FileJobKind::Trash);
  const std::vector<sfs::path> items = {at("docs/a b.txt"), at("docs/folder")};
  // Later checks use the difference from this value, so they do not depend on what ran before.
  const std::uint64_t generation = trash_generation();
  const TrashOutcome out = run_trash(*j, items, trash_items);
  // Windows list their Trash tabs again, both after the trashing and after its undo.
  EXPECT_EQ(trash_generation(), generation + 1);

  EXPECT_EQ(out.succeeded, 2u);
  EXPECT_EQ(out.failed, 0u);
  EXPECT_FALSE(sfs::exists(at("docs/a b.txt")));
  ASSERT_EQ(out.records.size(), 2u);
  // The name taken in the Trash gets a numbered one, record and item alike.
  EXPECT_EQ(out.records[0].destination, trash() / "files" / "a b (2).txt");
  EXPECT_EQ(read_file(trash() / "files" / "a b (2).txt"), "A");
  const std::string info = read_file(trash() / "info" / "a b (2).txt.trashinfo");
  // The date depends on the clock, so the comparison ends right where its value begins.
  EXPECT_TRUE(info.starts_with("[Trash Info]\nPath=" + encode_trash_path(at("docs/a b.txt").string()) +
                               "\nDeletionDate="))
      << info;
  EXPECT_NE(info.find("%20"), std::string::npos);
  EXPECT_EQ(read_file(trash() / "files" / "folder" / "in.txt"), "in");
  EXPECT_TRUE(sfs::exists(trash() / "info" / "folder.trashinfo"));

  const auto entries = store::activity_entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front().kind, store::ActivityKind::del);

  const UndoOutcome undone = run_undo(take_undo_records(1));
  EXPECT_EQ(undone.succeeded, 2u);
  EXPECT_EQ(trash_generation(), generation + 2);
  EXPECT_EQ(read_file(at("docs/a b.txt")), "A");
  EXPECT_EQ(read_file(at("docs/folder/in.txt")), "in");
}

TEST_F(TrashJob, AnItemStillThereFailedAndAMissingOneNeverGoes) {
  write("docs/stays.txt", "x");
  const FileJobRef j = job(FileJobKind::Trash);
  const std::vector<sfs::path> staying = {at("docs/stays.txt")};
  const std::uint64_t generation = trash_generation();
  // This function moves nothing and reports nothing, so the file is still in place and has to be
  // counted as failed.
  const TrashOutcome out = run_trash(*j, staying, [](std::span<const sfs::path>) {
    return std::vector<std::pair<sfs::path, sfs::path>>{};
  });
  EXPECT_EQ(out.succeeded, 0u);
  EXPECT_EQ(out.failed, 1u);
  EXPECT_TRUE(out.records.empty());
  EXPECT_EQ(trash_generation(), generation);  // nothing entered the Trash
  const std::vector<sfs::path> missing = {at("docs/missing.txt")};
  EXPECT_TRUE(trash_items(missing).empty());
  // An info file without its item would leave an entry in the Trash that points to nothing.
  EXPECT_FALSE(sfs::exists(trash() / "info" / "missing.txt.trashinfo"));
}

TEST_F(TrashJob, ItemsGoInBatchesOfThirtyTwo) {
  std::vector<sfs::path> items;
  for (int i = 0; i < 70; ++i) items.push_back(write("many/" + std::to_string(i), "x"));
  std::vector<std::size_t> batches;
  // Notes the size of each batch and then does the real trashing, so the totals below still hold:
  // 70 items make 32 + 32 + 6.
  const TrashOutcome out = run_trash(*job(FileJobKind::Trash), items, [&](std::span<const sfs::path> batch) {
    batches.push_back(batch.size());
    return trash_items(batch);
  });
  EXPECT_EQ(batches, (std::vector<std::size_t>{32, 32, 6}));
  EXPECT_EQ(out.succeeded, 70u);
  EXPECT_EQ(out.records.size(), 70u);
}

TEST_F(TrashJob, ATrashedDanglingLinkCountsAndUndoDropsTheRecordFile) {
  mkdir("docs");
  sfs::create_symlink(at("docs/nowhere"), at("docs/link"));
  const std::vector<sfs::path> items = {at("docs/link")};
  const TrashOutcome out = run_trash(*job(FileJobKind::Trash), items, trash_items);
  // The link's target does not exist, so a check that follows links would take the item for
  // missing, both before and after the move.
  EXPECT_EQ(out.succeeded, 1u);
  EXPECT_EQ(out.failed, 0u);
  ASSERT_EQ(out.records.size(), 1u);
  // The record also carries the path of the info file, which undo has to remove along with putting
  // the link back.
  EXPECT_EQ(out.records[0].extra, trash() / "info" / "link.trashinfo");
  EXPECT_TRUE(sfs::is_symlink(trash() / "files" / "link"));
  ASSERT_TRUE(sfs::exists(trash() / "info" / "link.trashinfo"));

  const UndoOutcome undone = run_undo(take_undo_records(1));
  EXPECT_EQ(undone.succeeded, 1u);
  EXPECT_TRUE(sfs::is_symlink(at("docs/link")));
  // Asks about the link itself. A plain exists follows it to the missing target and would say
  // false even if the link were still in the Trash.
  EXPECT_FALSE(sfs::exists(sfs::symlink_status(trash() / "files" / "link")));
  EXPECT_FALSE(sfs::exists(trash() / "info" / "link.trashinfo"));
}

TEST(TrashInfo, PathsArePercentEncoded) {
  // Encoding works byte by byte: ü is C3 BC in UTF-8 and becomes %C3%BC. Slashes stay as they are,
  // and the percent sign is encoded too, since a decoder would otherwise read it as the start of
  // an escape.
  EXPECT_EQ(encode_trash_path("/home/u/a b%c/ü.txt"), "/home/u/a%20b%25c/%C3%BC.txt");
  EXPECT_EQ(trash_info_text("/x", "2024-01-02T03:04:05"), "[Trash Info]\nPath=/x\nDeletionDate=2024-01-02T03:04:05\n");
}

}  // namespace
}  // namespace quorin::ops
