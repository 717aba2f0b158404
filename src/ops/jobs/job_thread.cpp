#include "ops/jobs/job_thread.h"

#include "base/named_thread.h"
#include "ops/jobs/file_job_list.h"

namespace quorin::ops {

void finish_file_job(FileJob& job, const Waker& waker) {
  // Folders are marked for listing again before the job shows as finished:
  // whoever sees it finished then also finds the mark.
  set_fs_changed();
  const FileJobState end = job.cancelled() ? FileJobState::Cancelled : FileJobState::Done;
  if (job.set_state_unless_finished(end)) bump_file_job_generation();
  if (waker) waker();
}

std::expected<std::thread, std::string> start_file_job_thread(std::string name, FileJobRef job,
                                                              std::function<void(FileJob&)> body, Waker waker) {
  auto started = base::spawn_named(std::move(name), [job, body = std::move(body), waker]() {
    body(*job);
    finish_file_job(*job, waker);
  });
  if (!started) finish_file_job(*job, waker);
  return started;
}

}  // namespace quorin::ops
