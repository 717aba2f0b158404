#include "ops/paste_job.h"

#include <gtest/gtest.h>

#include "ops/ops_fixture.h"
#include "ops/trash_items.h"
#include "store/activity/activity_log.h"
#include "support/env_guard.h"

namespace quorin::ops {
namespace {

using PasteJob = OpsTest;

PasteRequest request(const sfs::path& destination, std::vector<sfs::path> items, bool cut,
                     std::uint8_t conflict_policy = 3) {
  return PasteRequest{.destination = destination, .items = std::move(items), .cut = cut, .as_copy = false,
                      .conflict_policy = conflict_policy};
}

constexpr std::uint8_t kAlwaysReplace = 1;

// A paste whose home Trash lies inside the test's tree.
class PasteReplace : public OpsTest {
 protected:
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
  EXPECT_EQ(entries[0].kind, store::ActivityKind::move);
  EXPECT_EQ(entries[1].kind, store::ActivityKind::paste);
  EXPECT_EQ(take_undo_records(5).size(), 2u);
}

TEST_F(PasteJob, OnlySkipsOrACancelLeaveNoEntry) {
  mkdir("f/inner");
  // A folder pasted into itself is skipped.
  run_paste(*job(), request(at("f/inner"), {at("f")}, false));
  write("a.txt", "A");
  mkdir("dst");
  const FileJobRef cancelled = job();
  cancelled->cancel();
  run_paste(*cancelled, request(at("dst"), {at("a.txt")}, false));
  EXPECT_TRUE(store::activity_entries().empty());
  EXPECT_TRUE(take_undo_records(5).empty());
  EXPECT_FALSE(sfs::exists(at("dst/a.txt")));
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
    EXPECT_EQ(read_file(c.source_is_folder ? trash() / "files" / "x" : trash() / "files" / "x" / "old.txt"), "old");
    EXPECT_TRUE(read_file(trash() / "info" / "x.trashinfo")
                    .starts_with("[Trash Info]\nPath=" + encode_trash_path(at("dst/x").string()) + "\n"));
    const auto entries = store::activity_entries();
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

    EXPECT_EQ(read_file(c.source_is_folder ? at("src/x/new.txt") : at("src/x")), "new");
    EXPECT_EQ(read_file(c.source_is_folder ? at("dst/x") : at("dst/x/old.txt")), "old");
    // Only a skip: no entry, no toast, nothing to undo.
    EXPECT_TRUE(store::activity_entries().empty());
    EXPECT_TRUE(take_undo_records(5).empty());
  }
  EXPECT_EQ(read_file(trash()), "not a folder");
}

}  // namespace
}  // namespace quorin::ops
