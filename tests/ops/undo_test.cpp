/*
 * Runs real pastes and renames on files in a scratch folder, then takes them back and checks the
 * files, the activity log, the notices and the tag store. The path is the same in most tests: an
 * operation leaves an undo record, take_undo_records pops it, and run_undo replays it backwards
 * and logs the result. The paste helper ties the transfer, its record and its log entry together,
 * in that order, because a link needs the ids of both. Some tests build the record by hand or call
 * undo_last_file_ops, which does the popping and running itself.
 */
#include "ops/undo/undo_job.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "i18n/text_lookup.h"

#include "fs/locations/path_utils.h"
#include "ops/jobs/activity_notice.h"
#include "ops/naming/apply_renames.h"
#include "ops/jobs/record_activity.h"
#include "ops/transfer/transfer_batch.h"
#include "ops/undo/undo_stack.h"
#include "ops/ops_fixture.h"
#include "store/settings/path_tags.h"
#include "support/file_times.h"

namespace quorin::ops {
namespace {

// Remembers what the tag store was told.
struct RecordingTags final : store::PathTags {
  // Kept in the order of the calls, so a test can tell which item was undone first.
  std::vector<std::string> calls;
  void move_path_tags(std::string_view from, std::string_view to) override {
    calls.push_back("move " + std::string(from) + " -> " + std::string(to));
  }
  void forget_path_tags(std::string_view path) override { calls.push_back("forget " + std::string(path)); }
  void copy_path_tags(std::string_view from, std::string_view to) override {
    calls.push_back("copy " + std::string(from) + " -> " + std::string(to));
  }
};

class Undo : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    // Installed through a free function, so the recorder stays in place past the test's end unless
    // TearDown removes it.
    store::set_path_tags(tags_);
    // Drops notices left from before, so a test sees only those its own steps raise.
    take_activity_notices();
  }
  void TearDown() override {
    store::set_path_tags(nullptr);
    OpsTest::TearDown();
  }

  // Runs a paste of the items and leaves its undo record linked to its entry.
  TransferOutcome paste(std::vector<sfs::path> items, const sfs::path& destination, bool cut,
                        ConflictPolicy policy = 0) {
    // The job kind, the context's flag and the logged kind all follow from cut and have to agree.
    // A policy of 1 merges folders and replaces files in the tests below.
    const FileJobRef j = job(cut ? FileJobKind::Move : FileJobKind::Copy);
    TransferContext context(*j, policy, cut);
    TransferOutcome outcome = transfer_items(context, items, destination, buffer_);
    const std::optional<std::uint64_t> undo = push_undo_record(UndoKind::Transfer, outcome.records);
    const RecordedActivity entry =
        record_activity(cut ? store::ActivityKind::move : store::ActivityKind::paste, outcome.succeeded, 0, {});
    // There is no record when the transfer cannot be taken back, as after a replace, and the entry
    // then stays without a link.
    if (undo) link_undo_to_activity(*undo, entry.id);
    return outcome;
  }

  // Shared with the tag store hook, while the fixture keeps its own pointer to read the calls
  // afterwards.
  std::shared_ptr<RecordingTags> tags_ = std::make_shared<RecordingTags>();
};

TEST_F(Undo, UndoOfACutMovesItemsBackBesideNewcomers) {
  write("a/one.txt", "1");
  write("b/two.txt", "2");
  write("b/three.txt", "3");
  mkdir("dst");
  paste({at("a/one.txt"), at("b/two.txt"), at("b/three.txt")}, at("dst"), true);
  // Takes the name two.txt came from, so the item on its way back has to settle for "two (2).txt".
  write("b/two.txt", "newcomer");

  const UndoOutcome outcome = run_undo(take_undo_records(1));
  EXPECT_EQ(outcome.succeeded, 3u);
  EXPECT_EQ(read_file(at("a/one.txt")), "1");
  EXPECT_EQ(read_file(at("b/two.txt")), "newcomer");
  EXPECT_EQ(read_file(at("b/two (2).txt")), "2");
  EXPECT_EQ(read_file(at("b/three.txt")), "3");
  EXPECT_TRUE(sfs::is_empty(at("dst")));
  // Undo runs from the last record to the first, so three.txt, pasted last, is reported first.
  // That it is the front entry also shows that the paste had reported nothing before it.
  EXPECT_EQ(tags_->calls.front(), "move " + at("dst/three.txt").string() + " -> " + at("b/three.txt").string());

  const std::vector<store::ActivityEntry> log = store::activity_entries();
  ASSERT_EQ(log.size(), 2u);
  // The log lists the newest entry first: the undo at 0, the paste it took back at 1.
  EXPECT_EQ(log[0].kind, store::ActivityKind::undo);
  EXPECT_EQ(log[0].succeeded, 3u);
  EXPECT_TRUE(log[1].undone);
  EXPECT_TRUE(take_fs_changed());
}

TEST_F(Undo, UndoOfACopyDeletesOnlyTheCopies) {
  write("src/f.txt", "f");
  write("src/d/x.txt", "x");
  mkdir("dst");
  paste({at("src/f.txt"), at("src/d")}, at("dst"), false);
  sfs::remove(at("dst/f.txt"));  // the user already deleted one copy

  const UndoOutcome outcome = run_undo(take_undo_records(1));
  // A copy that is already gone counts as taken back, so both records succeed although only the
  // folder was left to delete.
  EXPECT_EQ(outcome.succeeded, 2u);
  EXPECT_EQ(outcome.failed, 0u);
  EXPECT_TRUE(sfs::is_empty(at("dst")));
  EXPECT_EQ(read_file(at("src/d/x.txt")), "x");
}

// What the user changed after the copy is theirs: a new size, new content of
// the same size (a newer time), an entry added inside a copied folder.
TEST_F(Undo, UndoLeavesCopiesChangedSinceAndSaysSo) {
  write("src/grown.txt", "g");
  write("src/same_size.txt", "s");
  write("src/d/x.txt", "x");
  write("src/plain.txt", "p");
  mkdir("dst");
  paste({at("src/grown.txt"), at("src/same_size.txt"), at("src/d"), at("src/plain.txt")}, at("dst"), false);
  write("dst/grown.txt", "grown by the user");
  // One byte, like the copy it overwrites, so the size cannot give this edit away.
  write("dst/same_size.txt", "S");
  // Set by hand because a write so soon after the copy might get a time too close to tell apart.
  ASSERT_TRUE(quorin::testing::set_modified_time(at("dst/same_size.txt"), 2'000'000'000));
  write("dst/d/added.txt", "a");
  // Leaves the undo's notice as the only one counted below.
  take_activity_notices();

  const UndoOutcome outcome = run_undo(take_undo_records(1));
  EXPECT_EQ(outcome.succeeded, 1u);
  // Failures are counted by record, not by file: the two edited files and the folder d make three.
  // One added entry is enough to keep d.
  EXPECT_EQ(outcome.failed, 3u);
  EXPECT_TRUE(outcome.failures.empty());  // nothing to retry
  EXPECT_EQ(outcome.first_failure, (FailureReason{FailureCode::changed, 0}));
  EXPECT_FALSE(sfs::exists(at("dst/plain.txt")));
  EXPECT_EQ(read_file(at("dst/grown.txt")), "grown by the user");
  EXPECT_EQ(read_file(at("dst/same_size.txt")), "S");
  EXPECT_EQ(read_file(at("dst/d/added.txt")), "a");
  const std::vector<ActivityNotice> notices = take_activity_notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].reason, outcome.first_failure);
  EXPECT_EQ(failure_reason_text(*notices[0].reason), i18n::tr(i18n::TextId::fail_changed_since));
}

// Folders of many small files, written on several threads: the record
// holds every item written, each as the job left it, so undo takes all of
// it back, a merge's own new entries included, and leaves what was there.
TEST_F(Undo, UndoOfACopyOfManyFilesTakesBackEveryFileWritten) {
  for (int i = 0; i < 60; ++i) {
    const std::string name = "f" + std::to_string(i) + ".txt";
    // The files directly in tree get sizes from 100 to 159 bytes, no two alike, so a record paired
    // with the wrong file would look like a changed copy and fail the undo.
    write("src/tree/" + name, std::string(100 + i, 't'));
    write("src/tree/sub/" + name, "s" + std::to_string(i));
    write("src/m/new/" + name, "n");
  }
  write("src/m/loose.txt", "l");
  // Because m already exists at the destination, the paste merges into it, and old.txt must
  // outlive the undo.
  write("dst/m/old.txt", "o");
  paste({at("src/tree"), at("src/m")}, at("dst"), false, 1);  // m merges
  ASSERT_EQ(read_file(at("dst/tree/sub/f59.txt")), "s59");
  ASSERT_EQ(read_file(at("dst/m/new/f0.txt")), "n");

  const UndoOutcome outcome = run_undo(take_undo_records(1));
  EXPECT_EQ(outcome.failed, 0u);
  // A folder the paste created counts once, whatever it holds: tree stands for 120 files and m/new
  // for 60. The folder m was there before, so its new entries count on their own.
  EXPECT_EQ(outcome.succeeded, 3u);  // tree, m/new, m/loose.txt
  std::vector<std::string> left;
  for (const auto& entry : sfs::recursive_directory_iterator(at("dst"))) {
    left.push_back(entry.path().lexically_relative(at("dst")).string());
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"m", "m/old.txt"}));
}

TEST_F(Undo, UndoOfAMergeTakesBackOnlyWhatItAdded) {
  write("src/d/new.txt", "n");
  write("dst/d/old.txt", "o");
  mkdir("src/d/deep");
  write("src/d/deep/in.txt", "i");
  // With deep on both sides the merge goes down two levels, so in.txt needs a record of its own;
  // taking back deep as a whole would carry mine.txt along.
  mkdir("dst/d/deep");
  write("dst/d/deep/mine.txt", "m");
  paste({at("src/d")}, at("dst"), true, 1);  // merge-move

  EXPECT_FALSE(sfs::exists(at("src/d/new.txt")));
  run_undo(take_undo_records(1));
  EXPECT_EQ(read_file(at("dst/d/old.txt")), "o");
  EXPECT_EQ(read_file(at("dst/d/deep/mine.txt")), "m");
  EXPECT_FALSE(sfs::exists(at("dst/d/new.txt")));
  EXPECT_FALSE(sfs::exists(at("dst/d/deep/in.txt")));
  EXPECT_EQ(read_file(at("src/d/new.txt")), "n");
  EXPECT_EQ(read_file(at("src/d/deep/in.txt")), "i");
}

TEST_F(Undo, AReplaceIsNotOfferedForUndo) {
  write("src/a.txt", "new");
  write("dst/a.txt", "old");
  paste({at("src/a.txt")}, at("dst"), false, 1);
  EXPECT_EQ(read_file(at("dst/a.txt")), "new");
  // Deleting the copy would not bring "old" back, so the paste leaves no link, and the stack has
  // nothing to offer.
  EXPECT_TRUE(undo_activity_links().empty());
  EXPECT_FALSE(undo_last_file_ops(1, {}));
}

TEST_F(Undo, RenameSwapGoesThroughTemporaryNames) {
  write("d/a", "A");
  write("d/b", "B");
  // Neither file can go first, as each target name is held by the other.
  const RenamesDone swapped = apply_renames({{at("d/a"), at("d/b")}, {at("d/b"), at("d/a")}});
  EXPECT_EQ(swapped.done.size(), 2u);
  EXPECT_EQ(read_file(at("d/a")), "B");
  const auto undo = push_rename_undo(swapped.done);
  ASSERT_TRUE(undo);

  // Going back is the same swap again, with both names taken, so it needs temporary names as well.
  const UndoOutcome outcome = run_undo(take_undo_records(1));
  EXPECT_EQ(outcome.succeeded, 2u);
  EXPECT_EQ(read_file(at("d/a")), "A");
  EXPECT_EQ(read_file(at("d/b")), "B");
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : sfs::directory_iterator(at("d"))) ++count;
  // Two entries mean that no temporary name was left behind.
  EXPECT_EQ(count, 2u);
}

TEST_F(Undo, ARenameBackNeverReplacesANewcomer) {
  write("d/new", "renamed");
  write("d/old", "newcomer");
  const RenamesDone done = apply_renames({{at("d/new"), at("d/old")}});
  // Unlike in a swap, the file at the target is not part of the batch and will not move away, so
  // the rename fails instead of replacing it.
  EXPECT_EQ(done.failures, 1u);
  EXPECT_EQ(read_file(at("d/old")), "newcomer");
}

TEST_F(Undo, UndoLastOpsTakesWhatThereIsAndRunsOnItsThread) {
  EXPECT_FALSE(undo_last_file_ops(1, {}));
  write("a/x", "x");
  write("a/y", "y");
  mkdir("dst");
  paste({at("a/x")}, at("dst"), false);
  paste({at("a/y")}, at("dst"), false);
  EXPECT_EQ(undo_activity_links().size(), 2u);

  // Atomic because the callback may run on the undo's thread while this one polls.
  std::atomic<int> woken{0};
  // Asks for three with two on the stack: both are taken, and the call still counts as started.
  EXPECT_TRUE(undo_last_file_ops(3, [&] { ++woken; }));
  // Nothing below may be checked before the wake, since the undo could still be at work.
  ASSERT_TRUE(eventually([&] { return woken.load() == 1; }));
  EXPECT_TRUE(sfs::is_empty(at("dst")));
  EXPECT_TRUE(undo_activity_links().empty());
  const std::vector<store::ActivityEntry> log = store::activity_entries();
  // Both pastes share one undo entry, which makes three in all.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_TRUE(log[1].undone && log[2].undone);
}

TEST_F(Undo, AnEntryIsMarkedUndoneOnlyWhenSomethingWasUndone) {
  const RecordedActivity entry = record_activity(store::ActivityKind::move, 1, 0, {});
  // A record made by hand for paths that do not exist, so undoing it can only fail.
  const auto undo = push_undo_record(UndoKind::Transfer, {{at("gone/src"), at("gone/dst"), std::nullopt, true, false}});
  link_undo_to_activity(*undo, entry.id);
  const UndoOutcome outcome = run_undo(take_undo_records(1));
  EXPECT_EQ(outcome.failed, 1u);
  EXPECT_FALSE(store::activity_entry(entry.id)->undone);
}

}  // namespace
}  // namespace quorin::ops
