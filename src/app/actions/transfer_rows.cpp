/*
 * Drops a finished job's row and the job itself together, so asking has a side effect and is not a
 * plain query.
 */
#include "app/actions/transfer_rows.h"

#include "ops/file_job_list.h"

namespace quorin::app {

bool keep_transfer_row(const ops::FileJob& job, float seconds_since_finished, bool pill_shown) {
  const ops::FileJobState state = job.state();
  if (!ops::is_finished(state)) return true;
  // Every finished state but Done gets the shorter time: after 2 s a Done row stays, another goes.
  const float linger = state == ops::FileJobState::Done ? 4.0F : 1.2F;
  if (pill_shown && seconds_since_finished < linger) return true;
  ops::dismiss_file_job(job.id);
  return false;
}

}  // namespace quorin::app
