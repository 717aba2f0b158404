/*
 * Follows a file job from its creation to its end: ids and dismissal in the job list, the progress
 * fraction, pausing and cancelling, and the thread that runs a job. State changes go through
 * set_state_unless_finished, so a finished state is final even when a worker reports later. The
 * list's generation number tells whether a call changed the list.
 */
#include "ops/jobs/file_job.h"

#include <thread>

#include <gtest/gtest.h>

#include "ops/jobs/file_job_list.h"
#include "ops/jobs/job_thread.h"
#include "ops/ops_fixture.h"

namespace quorin::ops {
namespace {

using FileJobs = OpsTest;

TEST_F(FileJobs, IdsStartAtOneAndDismissTakesOnlyFinishedJobs) {
  const FileJobRef first = job();
  const FileJobRef second = job();
  EXPECT_EQ(first->id, 1u);
  EXPECT_EQ(second->id, 2u);
  EXPECT_EQ(first->state(), FileJobState::Preparing);

  second->set_state_unless_finished(FileJobState::Running);
  // Taken after the state change, so the comparison covers just the two dismissals: a running job
  // and an id that does not exist must both leave the list alone.
  const std::uint64_t generation = file_job_generation();
  dismiss_file_job(second->id);
  dismiss_file_job(99);
  EXPECT_EQ(file_job_generation(), generation);
  EXPECT_EQ(file_jobs_snapshot().size(), 2u);

  second->set_state_unless_finished(FileJobState::Done);
  dismiss_file_job(second->id);
  EXPECT_GT(file_job_generation(), generation);
  ASSERT_EQ(file_jobs_snapshot().size(), 1u);
  EXPECT_EQ(file_jobs_snapshot()[0]->id, 1u);
}

TEST_F(FileJobs, ProgressFraction) {
  const FileJobRef j = job();
  EXPECT_FALSE(transfer_progress_fraction(*j));
  j->total_items = 4;
  j->done_items = 1;
  EXPECT_FLOAT_EQ(*transfer_progress_fraction(*j), 0.25f);
  j->total_bytes = 100;
  j->done_bytes = 150;
  // Once a byte total is known, bytes count and not items: 150 of 100 is cut to 1.0, while 1 of 4
  // items would give 0.25.
  EXPECT_EQ(*transfer_progress_fraction(*j), 1.0f);
}

TEST_F(FileJobs, CancelWakesAPausedWorkerAndFinishedStatesStay) {
  const FileJobRef j = job();
  j->set_state_unless_finished(FileJobState::Running);
  j->toggle_pause();
  EXPECT_EQ(j->state(), FileJobState::Paused);
  bool cancelled = false;
  // The worker may start waiting before or after the cancel; the result must be true either way.
  // It is read after the join, so the threads do not race for it.
  std::thread worker([&] { cancelled = j->wait_if_paused(); });
  j->cancel();
  worker.join();
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(j->paused());

  finish_file_job(*j, {});
  EXPECT_EQ(j->state(), FileJobState::Cancelled);
  EXPECT_FALSE(j->set_state_unless_finished(FileJobState::Done));
  EXPECT_EQ(j->state(), FileJobState::Cancelled);
  EXPECT_TRUE(take_fs_changed());
}

TEST_F(FileJobs, WorkerThreadFinishesTheJobAndWakes) {
  const FileJobRef j = job();
  int wakes = 0;
  auto thread = start_file_job_thread(
      "file-paste", j, [](FileJob& running) { running.set_state_unless_finished(FileJobState::Running); },
      [&wakes] { ++wakes; });
  ASSERT_TRUE(thread);
  thread->join();
  // The body leaves the job Running, so Done is set by the thread's own wrapper once the body
  // returns.
  EXPECT_EQ(j->state(), FileJobState::Done);
  EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace quorin::ops
