/*
 * Checks when a transfer's row stays and when it goes, taking its job with it. Each case begins a
 * job in the shared list, moves it to a state, asks about its row and then looks for the job's id
 * in a fresh snapshot. The list belongs to the process, so it is reset before and after.
 */
#include <gtest/gtest.h>

#include "app/actions/transfer_rows.h"
#include "ops/file_job_list.h"

namespace quorin::app {
namespace {

TEST(TransferRows, FinishedTransfersLingerWhileThePillShows) {
  ops::reset_file_jobs_for_tests();
  const auto job = [](ops::FileJobState state) {
    ops::FileJobRef j = ops::begin_file_job(ops::FileJobKind::Copy, "a", "b", 1);
    j->set_state_unless_finished(state);
    return j;
  };
  const auto listed = [](const ops::FileJobRef& j) {
    for (const ops::FileJobRef& other : ops::file_jobs_snapshot()) {
      if (other->id == j->id) return true;
    }
    return false;
  };
  // Running stays even at 100 and without the pill. Done stays at 3.9 and goes at 4.0, cancelled
  // stays at 1.1 and goes at 1.2; without the pill both go even at 0.0.
  const struct {
    ops::FileJobState state;
    float since;
    bool shown;
    bool keep;
  } cases[] = {{ops::FileJobState::Running, 100.0F, false, true}, {ops::FileJobState::Done, 3.9F, true, true},
               {ops::FileJobState::Done, 4.0F, true, false},       {ops::FileJobState::Cancelled, 1.1F, true, true},
               {ops::FileJobState::Cancelled, 1.2F, true, false},  {ops::FileJobState::Done, 0.0F, false, false},
               {ops::FileJobState::Cancelled, 0.0F, false, false}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const ops::FileJobRef j = job(cases[i].state);
    EXPECT_EQ(keep_transfer_row(*j, cases[i].since, cases[i].shown), cases[i].keep) << i;
    // A row that goes takes its finished job off the list.
    EXPECT_EQ(listed(j), cases[i].keep) << i;
  }
  ops::reset_file_jobs_for_tests();
}

}  // namespace
}  // namespace quorin::app
