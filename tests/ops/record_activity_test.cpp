/*
 * Checks how finished operations become log entries and notices for the user interface. A record
 * call with counts writes to the activity log, queues a notice and wakes the interface; with both
 * counts at zero it does none of these. The notice queue and the wake callback are shared by the
 * whole process, so the fixture empties the one and replaces the other around each test.
 */
#include "ops/jobs/record_activity.h"

#include <gtest/gtest.h>

#include "ops/jobs/activity_notice.h"
#include "ops/jobs/ui_wake.h"
#include "ops/ops_fixture.h"

namespace quorin::ops {
namespace {

class RecordActivity : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    // Drops notices left by earlier tests, since the tests below compare the exact content of the
    // queue.
    take_activity_notices();
    set_wake_ui([this] { ++wakes_; });
  }
  void TearDown() override {
    // The callback captures this, so it has to be cleared before the fixture object is destroyed.
    set_wake_ui({});
    OpsTest::TearDown();
  }
  int wakes_ = 0;
};

TEST_F(RecordActivity, NothingWhenNothingHappened) {
  EXPECT_FALSE(record_activity_counts(store::ActivityKind::paste, 0, 0).recorded);
  EXPECT_TRUE(store::activity_entries().empty());
  EXPECT_TRUE(take_activity_notices().empty());
  EXPECT_EQ(wakes_, 0);
}

TEST_F(RecordActivity, KeepsTwelveNamesAndQueuesTheNotice) {
  ActivityPayload payload;
  // Forty names against a limit of twelve: /d/f0 to /d/f11 are kept, so index 11 is the last one.
  for (int i = 0; i < 40; ++i) payload.names.push_back("/d/f" + std::to_string(i));
  payload.folder = "/d";
  payload.reason = store::FailureReason{store::FailureCode::os, EDQUOT};
  const base::FakeClock clock(base::WallTime(std::chrono::seconds(1'700'000'000)));
  const RecordedActivity recorded = record_activity(store::ActivityKind::paste, 38, 2, payload, clock);
  ASSERT_TRUE(recorded.recorded);
  const std::optional<store::ActivityEntry> entry = store::activity_entry(recorded.id);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->names.size(), 12u);
  EXPECT_EQ(entry->names[11], "/d/f11");
  EXPECT_EQ(entry->folder, "/d");
  EXPECT_EQ(entry->time, 1'700'000'000);
  EXPECT_TRUE(store::activity_dirty());
  const std::vector<ActivityNotice> notices = take_activity_notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], (ActivityNotice{.detail = std::nullopt, .reason = payload.reason, .succeeded = 38,
                                        .failed = 2, .extra = 0, .kind = store::ActivityKind::paste,
                                        .entry = recorded.id}));
  EXPECT_EQ(wakes_, 1);
}

TEST_F(RecordActivity, RetentionTrimsAndOffStillToasts) {
  store::set_activity_retain(1);  // 50 entries
  // One more than the limit. Ids start at 0 and the log is newest first, so entry 0 is dropped and
  // 50 down to 1 remain.
  for (int i = 0; i < 51; ++i) record_activity_counts(store::ActivityKind::copy, 1, 0);
  const std::vector<store::ActivityEntry> log = store::activity_entries();
  ASSERT_EQ(log.size(), 50u);
  EXPECT_EQ(log.front().id, 50u);
  EXPECT_EQ(log.back().id, 1u);

  store::set_activity_retain(0);
  // Clears the 51 notices queued above, so the count below belongs to the one call made with the
  // log off.
  take_activity_notices();
  EXPECT_FALSE(record_activity_counts(store::ActivityKind::copy, 1, 0).recorded);
  EXPECT_TRUE(store::activity_entries().empty());
  EXPECT_EQ(take_activity_notices().size(), 1u);
}

}  // namespace
}  // namespace quorin::ops
