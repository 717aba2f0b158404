#include "ops/paste_job.h"

#include <gtest/gtest.h>

#include "ops/ops_fixture.h"
#include "store/activity/activity_log.h"

namespace quorin::ops {
namespace {

using PasteJob = OpsTest;

PasteRequest request(const sfs::path& destination, std::vector<sfs::path> items, bool cut) {
  return PasteRequest{.destination = destination, .items = std::move(items), .cut = cut, .as_copy = false,
                      .conflict_policy = 3};
}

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

}  // namespace
}  // namespace quorin::ops
