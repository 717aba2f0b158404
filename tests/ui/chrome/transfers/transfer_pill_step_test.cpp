/*
 * Tests the transfer pill over time: jobs enter a shared job list, step_transfer_pill turns them
 * into rows and moves the animations, and presses are resolved against the rectangles of the
 * moment. No real time passes, as each step advances the pill by one fixed frame. Rows and job
 * list are checked separately, because a finished job has to leave both.
 */
#include "ui/chrome/transfers/transfer_pill_step.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ops/jobs/file_job_list.h"
#include "ui/chrome/transfers/transfer_pill_hit.h"
#include "ui/chrome/transfers/transfer_pill_press.h"

namespace quorin::ui {
namespace {

constexpr float kPillW = 1000.0F;
constexpr float kPillH = 800.0F;
constexpr FrameStep kFrame{.dt = 1.0F / 30, .animation_step = 1.0F / 30};

// The job list is shared by the whole process, so it is emptied before and after each test. A
// leftover job would show up as an extra row.
class TransferPillStep : public ::testing::Test {
 protected:
  void SetUp() override { ops::reset_file_jobs_for_tests(); }
  void TearDown() override { ops::reset_file_jobs_for_tests(); }

  // Returns a shared reference, so a test can still inspect the job after the list has dropped it.
  ops::FileJobRef running_job() {
    ops::FileJobRef job = ops::begin_file_job(ops::FileJobKind::Copy, "a", "b", 1);
    job->set_state_unless_finished(ops::FileJobState::Running);
    return job;
  }
  // Simulated time: 1.5 seconds is about 45 steps. Rounding in the float sum can shift the count
  // by a frame, so checks keep clear of exact limits.
  void frames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame.dt) step_transfer_pill(pill, kFrame);
  }
  static bool listed(const ops::FileJobRef& job) {
    const auto jobs = ops::file_jobs_snapshot();
    return std::ranges::any_of(jobs, [&](const ops::FileJobRef& j) { return j->id == job->id; });
  }
  // The middle of a rectangle, where a press lands.
  TransferPillPress press_at(const Rect& r) {
    return transfer_pill_press(pill, kPillW, kPillH, r.x + r.width / 2, r.y + r.height / 2);
  }
  // Depends on the current rows and animation positions, so it has to be asked for again after a
  // step or a removed row.
  Rect pill_rect() const { return transfer_pill_rect(pill, kPillW, kPillH); }

  TransferPill pill;
};

// A job that ends within a frame or so is dropped at once, from the rows and from the list, and
// never asks the pill to expand.
TEST_F(TransferPillStep, AQuickJobOnlyFlashesThePill) {
  const ops::FileJobRef job = running_job();
  step_transfer_pill(pill, kFrame);
  ASSERT_EQ(pill.rows.size(), 1u);
  EXPECT_EQ(pill.appear.target, 1.0F);
  job->set_state_unless_finished(ops::FileJobState::Done);
  step_transfer_pill(pill, kFrame);
  EXPECT_TRUE(pill.rows.empty());
  EXPECT_FALSE(listed(job));
  EXPECT_EQ(pill.appear.target, 0.0F);
  EXPECT_EQ(pill.expansion.target, 0.0F);
}

TEST_F(TransferPillStep, ASlowJobExpandsThePillAndLingersWhenDone) {
  const ops::FileJobRef job = running_job();
  frames(0.5F);
  EXPECT_TRUE(pill.auto_expanded);
  EXPECT_EQ(pill.expansion.target, 1.0F);
  // 3.3 seconds in all, by which time the automatic expansion has ended while the job still runs.
  frames(2.8F);
  EXPECT_EQ(pill.expansion.target, 0.0F);  // collapsed again by itself
  job->set_state_unless_finished(ops::FileJobState::Done);
  // The finished row is still there after 3.9 seconds and gone by 4.1, which puts its linger time
  // between the two.
  frames(3.9F);
  ASSERT_EQ(pill.rows.size(), 1u);
  EXPECT_EQ(pill.rows[0].shown_progress, 1.0F);
  frames(0.2F);
  EXPECT_TRUE(pill.rows.empty());
  EXPECT_FALSE(listed(job));
  frames(1.0F);
  // Hidden again, ready to expand for the next slow job.
  EXPECT_LE(pill.appear.position, 0.001F);
  EXPECT_FALSE(pill.auto_expanded);
  EXPECT_EQ(pill.expansion.position, 0.0F);
}

TEST_F(TransferPillStep, SpeedFollowsTheBytesDone) {
  const ops::FileJobRef job = running_job();
  job->total_bytes = 100'000'000;
  // The first step creates the row with 0 bytes done, giving the speed a starting point.
  step_transfer_pill(pill, kFrame);
  for (int i = 0; i < 150; ++i) {
    job->done_bytes += 100'000;  // 3 MB/s at 30 frames a second
    step_transfer_pill(pill, kFrame);
  }
  // The 150 frames are 5 seconds and move 15 MB of 100 MB, hence the progress of 0.15. The speed
  // may be off by 2 percent.
  EXPECT_NEAR(pill.rows[0].speed, 3'000'000.0F, 60'000.0F);
  EXPECT_NEAR(pill.rows[0].shown_progress, 0.15F, 0.01F);
}

TEST_F(TransferPillStep, SevenJobsShowTheLastFiveRows) {
  std::vector<ops::FileJobRef> jobs;
  for (int i = 0; i < 7; ++i) jobs.push_back(running_job());
  // Long enough for the pill to expand by itself and for the animation to finish, so the height
  // below is the full one.
  frames(1.5F);
  ASSERT_EQ(pill.rows.size(), 7u);
  ASSERT_EQ(pill.expansion.position, 1.0F);
  const Rect r = pill_rect();
  EXPECT_EQ(r.height, 34.0F + 56.0F * 5 + 6.0F);
  // Rows 0 and 1 are not shown: every button press lands on rows 2 to 6.
  std::vector<std::size_t> hit_rows;
  // Probes the whole pill every 2 pixels. The reported row is an index into pill.rows, not a
  // position on screen, so the first visible row answers 2.
  for (float y = r.y; y < r.y + r.height; y += 2.0F) {
    for (float x = r.x; x < r.x + r.width; x += 2.0F) {
      const auto hit = transfer_pill_hit(pill, kPillW, kPillH, x, y);
      if (hit && hit->part == TransferPillPart::Cancel) hit_rows.push_back(hit->row);
    }
  }
  // unique removes only neighbouring duplicates, so the hits are sorted first.
  std::ranges::sort(hit_rows);
  const auto [end, last] = std::ranges::unique(hit_rows);
  hit_rows.erase(end, last);
  EXPECT_EQ(hit_rows, (std::vector<std::size_t>{2, 3, 4, 5, 6}));
}

TEST_F(TransferPillStep, PauseAndCancelReachTheJob) {
  const ops::FileJobRef job = running_job();
  frames(1.5F);
  const TransferRowButtons buttons = transfer_row_buttons(pill, 0, pill_rect());
  ASSERT_TRUE(buttons.pause);
  EXPECT_EQ(press_at(*buttons.pause), TransferPillPress::Taken);
  EXPECT_TRUE(job->paused());
  EXPECT_EQ(job->state(), ops::FileJobState::Paused);
  EXPECT_EQ(press_at(*buttons.pause), TransferPillPress::Taken);
  EXPECT_FALSE(job->paused());
  EXPECT_EQ(job->state(), ops::FileJobState::Running);

  // Paused again directly, so that the cancel press meets a paused job.
  job->toggle_pause();
  EXPECT_EQ(press_at(buttons.cancel), TransferPillPress::Taken);
  EXPECT_TRUE(job->cancelled());
  EXPECT_FALSE(job->paused());  // a paused worker wakes to see the cancel
  // Cancelling is only a request to the job, which has not finished yet, so its row stays.
  EXPECT_EQ(pill.rows.size(), 1u);
}

// The cancel button has a second role on a finished row: it removes the row and its job. Clear
// finished does this for the finished rows that are left, and the running third job survives both.
TEST_F(TransferPillStep, FinishedRowsGoByTheirCancelOrClearFinished) {
  const ops::FileJobRef first = running_job();
  const ops::FileJobRef second = running_job();
  const ops::FileJobRef third = running_job();
  frames(1.5F);
  first->set_state_unless_finished(ops::FileJobState::Done);
  second->set_state_unless_finished(ops::FileJobState::Cancelled);
  step_transfer_pill(pill, kFrame);
  ASSERT_EQ(pill.rows.size(), 3u);
  EXPECT_EQ(press_at(transfer_row_buttons(pill, 0, pill_rect()).cancel), TransferPillPress::Taken);
  ASSERT_EQ(pill.rows.size(), 2u);
  EXPECT_FALSE(listed(first));
  EXPECT_FALSE(third->cancelled());

  // Computed anew because the pill is one row shorter after the press above.
  const auto clear = transfer_pill_clear_button_rect(pill, pill_rect());
  ASSERT_TRUE(clear);
  EXPECT_EQ(press_at(*clear), TransferPillPress::Taken);
  ASSERT_EQ(pill.rows.size(), 1u);
  EXPECT_EQ(pill.rows[0].job, third);
  EXPECT_FALSE(listed(second));
  EXPECT_TRUE(listed(third));
}

TEST_F(TransferPillStep, PressOnTheCapsuleExpandsAndElsewhereCollapses) {
  running_job();
  step_transfer_pill(pill, kFrame);
  // One frame has set the pill's target but hardly moved its position. The point lies where the
  // capsule will be, yet it cannot be pressed until it has appeared.
  EXPECT_EQ(transfer_pill_press(pill, kPillW, kPillH, 500, 780), TransferPillPress::Missed);  // not shown yet
  pill.appear.position = 1.0F;
  const Rect capsule = pill_rect();
  EXPECT_EQ(press_at(capsule), TransferPillPress::Taken);
  EXPECT_EQ(pill.expansion.target, 1.0F);
  // Positions are set by hand to skip the animation; the press itself changes only the target.
  pill.expansion.position = 1.0F;
  // Inside, away from the buttons: taken, nothing changes.
  EXPECT_EQ(transfer_pill_press(pill, kPillW, kPillH, pill_rect().x + 20, pill_rect().y + 10),
            TransferPillPress::Taken);
  EXPECT_EQ(pill.expansion.target, 1.0F);
  // The same point outside gives two answers: it collapses an expanded pill, and misses once the
  // pill is collapsed.
  EXPECT_EQ(transfer_pill_press(pill, kPillW, kPillH, 10, 10), TransferPillPress::Collapsed);
  EXPECT_EQ(pill.expansion.target, 0.0F);
  pill.expansion.position = 0.0F;
  EXPECT_EQ(transfer_pill_press(pill, kPillW, kPillH, 10, 10), TransferPillPress::Missed);
}

}  // namespace
}  // namespace quorin::ui
