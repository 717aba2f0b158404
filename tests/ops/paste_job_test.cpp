/*
 * Runs whole pastes through run_paste and compares what is left on disk with what the job reports:
 * its outcome, activity entries, undo records, retry request and finished transfers. A request
 * names the destination, the items, whether they are moved, and the policy for a name clash. Tests
 * that loop over cases reset the shared lists and remove the old trees at the start of a round,
 * because the fixture's SetUp runs once for the whole test. Threads come in where a paste must be
 * cancelled, answered or run with fewer privileges.
 */
#include "ops/transfer/paste_job.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <thread>

#include <gtest/gtest.h>

#include "i18n/text_lookup.h"

#include "ops/jobs/failure_reason.h"
#include "ops/ops_fixture.h"
#include "ops/transfer/remove_path.h"
#include "base/unique_fd.h"
#include "ops/trash/trash_items.h"
#include "ops/jobs/finished_transfers.h"
#include "ops/jobs/job_question.h"
#include "ops/jobs/retry_slot.h"
#include "store/activity/activity_log.h"
#include "support/env_guard.h"

namespace quorin::ops {
namespace {

using PasteJob = OpsTest;

// Builds a request as the clipboard would, without a selection token. `cut` is separate from the
// job's kind, so callers pass FileJobKind::Move along with a true `cut`.
PasteRequest request(const sfs::path& destination, std::vector<sfs::path> items, bool cut,
                     std::uint8_t conflict_policy = 3) {
  return PasteRequest{.destination = destination, .items = std::move(items), .cut = cut, .as_copy = false,
                      .conflict_policy = conflict_policy, .selection_token = std::nullopt};
}

constexpr std::uint8_t kAlwaysReplace = 1;

// A paste whose home Trash lies inside the test's tree.
class PasteReplace : public OpsTest {
 protected:
  // The home Trash is found through XDG_DATA_HOME, so it must point into the test's tree before a
  // paste replaces anything. Otherwise replaced items would land in the Trash of whoever runs the
  // tests.
  void SetUp() override {
    OpsTest::SetUp();
    env.set("XDG_DATA_HOME", at("data").string());
  }
  sfs::path trash() const { return at("data/Trash"); }

  // src/x and dst/x of the other kind: a file "new" against a folder holding
  // old.txt, or a folder holding new.txt against a file "old".
  void make_clash(bool source_is_folder) {
    if (source_is_folder) {
      write("src/x/new.txt", "new");
      write("dst/x", "old");
    } else {
      write("src/x", "new");
      write("dst/x/old.txt", "old");
    }
  }

  quorin::testing::EnvGuard env;
};

// One round of the replace tests. `source_is_folder` gives the kind of src/x, and dst/x is made
// the opposite kind, so the two can never be merged or simply overwritten.
struct ClashCase {
  const char* name;
  bool source_is_folder;
  bool cut;
};

constexpr ClashCase kClashCases[] = {
    {"file copied over a folder", false, false},
    {"folder copied over a file", true, false},
    {"file moved over a folder", false, true},
    {"folder moved over a file", true, true},
};

TEST_F(PasteJob, ACopyAndAMoveEachLeaveOneEntryAndOneUndoRecord) {
  write("src/a.txt", "A");
  write("src/b.txt", "B");
  mkdir("dst");
  run_paste(*job(), request(at("dst"), {at("src/a.txt")}, false));
  run_paste(*job(FileJobKind::Move), request(at("dst"), {at("src/b.txt")}, true));
  EXPECT_EQ(read_file(at("dst/a.txt")), "A");
  EXPECT_EQ(read_file(at("dst/b.txt")), "B");
  EXPECT_FALSE(sfs::exists(at("src/b.txt")));
  const auto entries = store::activity_entries();
  ASSERT_EQ(entries.size(), 2u);
  // Newest first: the move ran second and is therefore entry 0.
  EXPECT_EQ(entries[0].kind, store::ActivityKind::move);
  EXPECT_EQ(entries[1].kind, store::ActivityKind::paste);
  // Asks for up to five records, so a surplus one would be noticed.
  EXPECT_EQ(take_undo_records(5).size(), 2u);
}

TEST_F(PasteJob, OnlySkipsOrACancelLeaveNoEntry) {
  mkdir("f/inner");
  // An item moved into the folder it is in is skipped.
  run_paste(*job(FileJobKind::Move), request(at("f"), {at("f/inner")}, true));
  write("a.txt", "A");
  mkdir("dst");
  const FileJobRef cancelled = job();
  // Cancelled before the paste starts, so the worker meets the cancel before its first item.
  cancelled->cancel();
  run_paste(*cancelled, request(at("dst"), {at("a.txt")}, false));
  EXPECT_TRUE(store::activity_entries().empty());
  EXPECT_TRUE(take_undo_records(5).empty());
  EXPECT_FALSE(sfs::exists(at("dst/a.txt")));
}

// Into itself by path, or through a link that leads back into it: the item
// fails with its own reason and nothing is created.
TEST_F(PasteJob, AFolderIntoItselfIsRefusedWithAReason) {
  write("a/sub/f.txt", "x");
  // The target is relative and is resolved from the link's own folder, so at("link") leads to
  // at("a").
  sfs::create_directory_symlink("a", at("link"));
  // "link/sub" is really a/sub. Comparing the path texts would find nothing in common with the
  // source, so links have to be resolved before the check.
  const char* destinations[] = {"a", "a/sub", "link", "link/sub"};
  for (const bool cut : {false, true}) {
    for (const char* destination : destinations) {
      SCOPED_TRACE(std::string(destination) + (cut ? " (cut)" : " (copy)"));
      // Clears the log in every round so that the single entry expected below belongs to this
      // destination.
      store::reset_activity_log_for_tests();
      const TransferOutcome outcome =
          run_paste(*job(cut ? FileJobKind::Move : FileJobKind::Copy), request(at(destination), {at("a")}, cut));
      EXPECT_TRUE(outcome.records.empty());
      EXPECT_EQ(outcome.failed, 1u);
      EXPECT_EQ(outcome.first_failure, (store::FailureReason{store::FailureCode::inside, 0}));
      const auto entries = store::activity_entries();
      ASSERT_EQ(entries.size(), 1u);
      EXPECT_EQ(entries[0].reason, outcome.first_failure);
      EXPECT_EQ(failure_reason_text(*outcome.first_failure), i18n::tr(i18n::TextId::fail_inside_source));
    }
  }
  std::vector<std::string> left;
  for (const auto& entry : sfs::recursive_directory_iterator(at("a"))) left.push_back(entry.path().string());
  // The order is fixed although directory listings have none, because each level holds one entry.
  // A folder created before the refusal would appear here as an extra path.
  EXPECT_EQ(left, (std::vector<std::string>{at("a/sub").string(), at("a/sub/f.txt").string()}));
}

// A folder chain `levels` deep under `top`, made through descriptors so no
// path gets long.
void make_chain(const sfs::path& top, int levels) {
  // A failed assertion here ends this helper but not the test that called it.
  ASSERT_TRUE(sfs::create_directory(top));
  base::UniqueFd at(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Starts at 1 because `top` is itself the first level: three levels give top/d/d.
  for (int i = 1; i < levels; ++i) {
    ASSERT_EQ(::mkdirat(at.get(), "d", 0700), 0);
    // The next folder is opened through the current descriptor before that descriptor is replaced,
    // so one level is held open at a time.
    at = base::UniqueFd(::openat(at.get(), "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(at.valid());
  }
}

TEST_F(PasteJob, ATreeNestedTooDeeplyFailsWithAReasonAndLeavesNothing) {
  make_chain(at("deep"), kMaxTreeDepth + 5);
  mkdir("dst");
  const TransferOutcome outcome = run_paste(*job(), request(at("dst"), {at("deep")}, false));
  EXPECT_EQ(outcome.failed, 1u);
  EXPECT_EQ(outcome.first_failure, (store::FailureReason{store::FailureCode::deep, 0}));
  // The upper levels are not too deep by themselves, so a copy that gave up halfway must also
  // clear what it had made.
  EXPECT_TRUE(sfs::is_empty(at("dst")));
  const OpResult removed = remove_path(at("deep"));
  ASSERT_FALSE(removed);
  // Removal keeps the same limit and gives the same reason as the copy.
  EXPECT_EQ(failure_reason_of(removed.error()).code, store::FailureCode::deep);

  // As deep as the jobs go still copies and removes.
  make_chain(at("fits"), kMaxTreeDepth);
  // Exactly kMaxTreeDepth levels, the top one included, is the last depth accepted; this catches a
  // limit that is off by one.
  const TransferOutcome fits = run_paste(*job(), request(at("dst"), {at("fits")}, false));
  EXPECT_EQ(fits.records.size(), 1u);
  EXPECT_TRUE(remove_path(at("dst/fits")));
}

// Quitting cancels a running paste and waits for it: a folder cut short goes
// whole, its partial file included, and nothing is left to undo.
TEST_F(PasteJob, CancellingAtExitLeavesNothingOfAnUnfinishedFolderCopy) {
  for (const char* name : {"1.bin", "2.bin", "3.bin", "4.bin", "5.bin"}) {
    // Five files of 16 MiB make 80 MiB, enough work for the copy to be caught while it is still
    // running.
    write(std::string("src/tree/") + name, std::string(16u << 20, 'z'));
  }
  mkdir("dst");
  const FileJobRef j = spawn_paste_job(request(at("dst"), {at("src/tree")}, false), {});
  // Waiting for bytes makes sure that something partial exists in dst. A finished state ends the
  // wait too, so a very fast or failed copy does not use up the whole time limit.
  ASSERT_TRUE(eventually([&] { return j->done_bytes.load() > 0 || is_finished(j->state()); }));
  // Holds the worker between its first bytes and the cancel, so the folder is still unfinished
  // when the jobs are told to stop.
  j->toggle_pause();
  if (j->state() == FileJobState::Done) GTEST_SKIP() << "the copy finished before it could be paused";

  EXPECT_TRUE(cancel_unfinished_jobs(std::chrono::seconds(30)));
  EXPECT_EQ(j->state(), FileJobState::Cancelled);
  // The last file may be complete just before the cancel is seen. An undo record then shows that
  // the folder arrived whole, and an empty dst cannot be expected.
  if (!take_undo_records(5).empty()) GTEST_SKIP() << "the copy finished as it was cancelled";
  EXPECT_TRUE(sfs::is_empty(at("dst")));
}

TEST_F(PasteReplace, TheOldItemOfTheOtherKindGoesToTheTrashAndTheNewOneTakesItsPlace) {
  for (const ClashCase& c : kClashCases) {
    SCOPED_TRACE(c.name);
    reset();
    sfs::remove_all(at("src"));
    sfs::remove_all(at("dst"));
    sfs::remove_all(trash());
    make_clash(c.source_is_folder);
    run_paste(*job(c.cut ? FileJobKind::Move : FileJobKind::Copy),
              request(at("dst"), {at("src/x")}, c.cut, kAlwaysReplace));

    EXPECT_EQ(read_file(c.source_is_folder ? at("dst/x/new.txt") : at("dst/x")), "new");
    EXPECT_EQ(sfs::exists(at("src/x")), !c.cut);
    // The Trash holds the old item in its own kind: a plain file when a folder replaced it, or a
    // folder with old.txt inside.
    EXPECT_EQ(read_file(c.source_is_folder ? trash() / "files" / "x" : trash() / "files" / "x" / "old.txt"), "old");
    // The recorded path is where the old item stood, dst/x, and not the source that replaced it;
    // restoring it depends on this.
    EXPECT_TRUE(read_file(trash() / "info" / "x.trashinfo")
                    .starts_with("[Trash Info]\nPath=" + encode_trash_path(at("dst/x").string()) + "\n"));
    const auto entries = store::activity_entries();
    // Moving the old item to the Trash is part of the paste and adds no entry of its own.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].succeeded, 1u);
    EXPECT_EQ(entries[0].failed, 0u);
  }
}

TEST_F(PasteReplace, WhenTheTrashCannotBeWrittenTheItemIsSkippedAndNothingIsLost) {
  // A file where the Trash folder should be: nothing can be trashed.
  write("data/Trash", "not a folder");
  for (const ClashCase& c : kClashCases) {
    SCOPED_TRACE(c.name);
    reset();
    sfs::remove_all(at("src"));
    sfs::remove_all(at("dst"));
    make_clash(c.source_is_folder);
    run_paste(*job(c.cut ? FileJobKind::Move : FileJobKind::Copy),
              request(at("dst"), {at("src/x")}, c.cut, kAlwaysReplace));

    // Holds for the cut cases as well: a move that is skipped must leave its source where it was.
    EXPECT_EQ(read_file(c.source_is_folder ? at("src/x/new.txt") : at("src/x")), "new");
    EXPECT_EQ(read_file(c.source_is_folder ? at("dst/x") : at("dst/x/old.txt")), "old");
    // Only a skip: no entry, no toast, nothing to undo.
    EXPECT_TRUE(store::activity_entries().empty());
    EXPECT_TRUE(take_undo_records(5).empty());
  }
  EXPECT_EQ(read_file(trash()), "not a folder");
}


// Gives text so that two results can be compared directly; a path without an identity becomes
// "none".
std::string inode_text(const sfs::path& path) {
  const std::optional<FileIdentity> id = identity_of(path);
  return id ? std::to_string(id->inode) : "none";
}

TEST_F(PasteJob, AMoveRenamesOnOneVolumeAndCopiesWhenTheRenameCrossesVolumes) {
  struct Case {
    const char* name;
    bool cross_volume;
  };
  for (const Case c : {Case{"one volume", false}, Case{"rename refused with EXDEV", true}}) {
    SCOPED_TRACE(c.name);
    reset();
    sfs::remove_all(root() / "src");
    sfs::remove_all(root() / "dst");
    write("src/a.txt", "A");
    write("src/f/in.txt", "in");
    mkdir("dst");
    // Read before the paste, since the source path is gone once the move succeeds.
    const auto before = inode_text(at("src/a.txt"));
    // Left empty for the one-volume round, so run_paste falls back on its usual rename.
    MoveByRename rename;
    if (c.cross_volume) {
      // Fails as rename does between two file systems: false as the result and the reason in
      // errno. This drives the copy path without a second volume.
      rename = [](const sfs::path&, const sfs::path&, bool) {
        errno = EXDEV;
        return false;
      };
    }
    const FileJobRef j = job(FileJobKind::Move);
    const TransferOutcome out = run_paste(*j, request(at("dst"), {at("src/a.txt"), at("src/f")}, true), rename);
    EXPECT_EQ(out.succeeded, 2u);
    EXPECT_EQ(read_file(at("dst/a.txt")), "A");
    EXPECT_EQ(read_file(at("dst/f/in.txt")), "in");
    EXPECT_FALSE(sfs::exists(at("src/a.txt")));
    EXPECT_FALSE(sfs::exists(at("src/f")));
    // A rename keeps the file itself; a copy makes a new one and counts its bytes.
    EXPECT_EQ(inode_text(at("dst/a.txt")) == before, !c.cross_volume);
    // The copy reads 3 bytes, 1 in a.txt and 2 in in.txt. A rename moves no data, so its byte
    // total stays 0.
    EXPECT_EQ(j->total_bytes.load(), c.cross_volume ? 3u : 0u);
    // Copying counts a.txt, the folder f and in.txt, which makes 3. Renaming counts the two items
    // passed in, since f moves in one step with its contents.
    EXPECT_EQ(j->done_items.load(), c.cross_volume ? 3u : 2u);
    ASSERT_EQ(store::activity_entries().size(), 1u);
    EXPECT_EQ(store::activity_entries()[0].kind, store::ActivityKind::move);
  }
}

TEST_F(PasteJob, AClashUnderAskWaitsForTheAnswer) {
  struct Case {
    const char* name;
    ConflictChoice choice;
    const char* kept;      // dst/a.txt afterwards
    bool second_copy;      // dst/a (2).txt made
    std::size_t entries;
  };
  const Case cases[] = {
      {"replace", ConflictChoice::Replace, "new", false, 1},
      {"keep both", ConflictChoice::KeepBoth, "old", true, 1},
      {"skip", ConflictChoice::Skip, "old", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    sfs::remove_all(root() / "dst");
    write("src/a.txt", "new");
    write("dst/a.txt", "old");
    const FileJobRef j = job();
    std::optional<ConflictQuestion> asked;
    // The paste blocks on this thread until the question is answered, so the answer has to come
    // from another one.
    std::thread answerer([&] {
      ASSERT_TRUE(eventually([&] { return job_pending_question(*j).has_value(); }));
      const auto question = job_pending_question(*j);
      asked = question->second;
      // The answer carries the id of the question it was read from, which ties it to this clash.
      answer_job_question(*j, ConflictAnswer{.question_id = question->first, .apply_to_all = false, .choice = c.choice});
    });
    run_paste(*j, request(at("dst"), {at("src/a.txt")}, false, /*ask*/ 0));
    // `asked` is written by the other thread, so it may be read only after this join.
    answerer.join();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->target, at("dst/a.txt").string());
    // The number goes before the extension, and 2 is the first one tried because the plain name
    // counts as the first.
    EXPECT_EQ(asked->suggested_name, "a (2).txt");
    EXPECT_EQ(read_file(at("dst/a.txt")), c.kept);
    EXPECT_EQ(sfs::exists(at("dst/a (2).txt")), c.second_copy);
    EXPECT_EQ(store::activity_entries().size(), c.entries);
  }
}

TEST_F(PasteJob, ADropsPasteQueuesItsNewPathsUnderItsToken) {
  (void)take_finished_transfers();
  write("src/a.txt", "A");
  write("src/b.txt", "B");
  mkdir("dst");
  PasteRequest dropped = request(at("dst"), {at("src/a.txt"), at("src/b.txt")}, false);
  dropped.selection_token = 7;
  run_paste(*job(), dropped);
  run_paste(*job(), request(at("dst"), {at("src/a.txt")}, false));  // from the clipboard: nothing queued
  const std::vector<FinishedTransfer> queued = take_finished_transfers();
  // One paste makes one queued transfer however many items it had, with the new paths in the order
  // of the request.
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0], (FinishedTransfer{.selection_token = 7,
                                         .destination = at("dst"),
                                         .paths = {at("dst/a.txt"), at("dst/b.txt")}}));
  EXPECT_TRUE(take_finished_transfers().empty());

  // The queue keeps the newest 32.
  for (std::uint64_t token = 1; token <= kMaxFinishedTransfers + 1; ++token) {
    push_finished_transfer({.selection_token = token, .destination = at("dst"), .paths = {}});
  }
  const std::vector<FinishedTransfer> kept = take_finished_transfers();
  ASSERT_EQ(kept.size(), kMaxFinishedTransfers);
  // With a limit of 32, tokens 1 to 33 go in and the oldest falls out, which leaves 2 to 33.
  EXPECT_EQ(kept.front().selection_token, 2u);
  EXPECT_EQ(kept.back().selection_token, kMaxFinishedTransfers + 1);
}

TEST_F(PasteJob, ARetryRequestIsKeptOnlyWhenEveryItemFailedForPermission) {
  struct Case {
    const char* name;
    std::vector<const char*> readable;  // the rest are unreadable
    std::vector<const char*> unreadable;
    // The missing item fails for another reason than permission. One such failure is enough to
    // rule out a retry, even though "b" is refused for permission.
    bool missing_too;  // an item that does not exist comes first
    bool retry;
  };
  const Case cases[] = {
      {"all refused", {}, {"a", "b"}, false, true},
      {"one copied", {"a"}, {"b"}, false, false},
      {"first failure is not permission", {}, {"b"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    (void)take_retry_request();
    sfs::remove_all(root() / "src");
    sfs::remove_all(root() / "dst");
    mkdir("dst");
    std::vector<sfs::path> items;
    if (c.missing_too) items.push_back(at("src/missing"));
    for (const char* name : c.readable) items.push_back(write(std::string("src/") + name, "x"));
    for (const char* name : c.unreadable) {
      items.push_back(write(std::string("src/") + name, "x"));
      // Done after the content is written, as the file cannot be opened by a plain user
      // afterwards.
      sfs::permissions(items.back(), sfs::perms::none);
    }
    // Root ignores mode bits, so the paste runs on a thread without that privilege; the setup and
    // the clean-up stay on this one. A false result means that the paste never ran.
    const bool ran = without_file_privileges([&] { run_paste(*job(), request(at("dst"), items, false)); });
    if (!ran) GTEST_SKIP() << "cannot drop file privileges here";
    const std::optional<RetryRequest> retry = take_retry_request();
    EXPECT_EQ(retry.has_value(), c.retry);
    if (retry) {
      EXPECT_EQ(retry->kind, RetryKind::Paste);
      EXPECT_EQ(retry->destination, at("dst"));
      // The request holds the original items in their order, so that a retry can repeat the whole
      // paste.
      EXPECT_EQ(retry->items, items);
    }
  }
}

}  // namespace
}  // namespace quorin::ops
