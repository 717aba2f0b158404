#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#include "base/worker_pool.h"
#include "ops/extract/small_file_write.h"
#include "ops/jobs/file_job.h"

namespace quorin::ops {

// Small files written on a pool's threads while the thread that hands them
// over goes on with its own work (reading an archive). What is queued is
// bounded: a hand-over beyond the bounds writes the oldest queued files on
// the calling thread first. Each file that lands counts as a done item of
// the job at once; `done` hears of every written or failed file on the
// calling thread, in the order they were handed over, during `add`,
// `drain` and `finish`. A cancelled job's queued files are dropped
// unwritten (and not reported); a paused job's helpers take no more files.
class BackgroundFileWrites {
 public:
  struct Limits {
    std::size_t helpers = 3;
    std::size_t max_files = 256;
    std::size_t max_bytes = 64u << 20;
  };
  using Done = std::function<void(const SmallFileWrite& file, bool placed)>;

  BackgroundFileWrites(base::WorkerPool& pool, FileJob& job, Limits limits, Done done);
  BackgroundFileWrites(const BackgroundFileWrites&) = delete;
  BackgroundFileWrites& operator=(const BackgroundFileWrites&) = delete;
  // Finishes first.
  ~BackgroundFileWrites();

  void add(SmallFileWrite file);
  // Returns once every file handed over is written (or dropped) and
  // reported.
  void drain();
  // Drains, then waits for the helpers to let go; nothing may be added
  // afterwards.
  void finish();
  // Files handed over and not reported yet.
  std::size_t pending() const { return pending_; }

 private:
  struct State;
  // Hands the files that ended, from the front, to `done`; the lock is
  // held on entry and on return, not while `done` runs.
  void report(std::unique_lock<std::mutex>& lock);

  base::WorkerPool& pool_;
  Limits limits_;
  Done done_;
  std::shared_ptr<State> state_;
  std::size_t pending_ = 0;
};

}  // namespace quorin::ops
