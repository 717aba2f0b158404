#pragma once

#include <expected>
#include <functional>
#include <string>
#include <thread>

#include "ops/jobs/file_job.h"

namespace quorin::ops {

// The end of every job worker: Done, or Cancelled when cancel was asked for
// (a finished state stays), the job-list generation raised when the state
// changed, the file-change flag set, then the waker called.
void finish_file_job(FileJob& job, const Waker& waker);

// Runs `body` on a thread with that name and finishes the job after it, so a
// job never shows as running once its worker is gone. The error is the
// system's reason when the thread could not start (the job is then finished).
std::expected<std::thread, std::string> start_file_job_thread(std::string name, FileJobRef job,
                                                              std::function<void(FileJob&)> body, Waker waker);

}  // namespace quorin::ops
