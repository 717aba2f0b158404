#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorin::base {

// A fixed set of named threads taking jobs from one queue. Jobs still queued
// when the pool is destroyed are run before the threads end.
class WorkerPool {
 public:
  using Job = std::function<void()>;

  // Thread i is named `name_prefix` + i (cut to what the system keeps).
  // Fails with the system's reason when a thread cannot be started; the
  // threads already started are stopped again.
  static std::expected<std::unique_ptr<WorkerPool>, std::string> create(const std::string& name_prefix,
                                                                        std::size_t threads);

  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  void spawn(Job job);
  // Runs every job, on the pool's threads and on the calling thread, and
  // returns when all have ended. While it waits the calling thread runs
  // queued jobs of the pool, so a job that itself calls run_all (from a pool
  // thread) never leaves the pool with every thread blocked.
  void run_all(std::vector<Job> jobs);
  std::size_t size() const { return threads_.size(); }

 private:
  WorkerPool() = default;
  void run();
  // Takes one queued job, if any; the lock is held.
  std::optional<Job> take_locked();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The number of threads of a pool from the system's figure of processors
// (none when it cannot be read): 4 when unknown, at least 2, at most 16.
std::size_t pool_thread_count(std::optional<unsigned> processors);

// The system's figure of processors, 4 when it cannot be read; read once.
unsigned available_parallelism();

// The process's pools, each built on first use from any thread and kept for
// the rest of the process. A pool that cannot be built ends the process with
// its name as the message.
WorkerPool& stats_pool();
WorkerPool& search_pool();
// Anything else that should not hold up the UI thread.
WorkerPool& general_pool();
// Helpers of file copies. Their own, because a paused copy holds its helpers
// waiting for as long as it is paused.
WorkerPool& copy_pool();

}  // namespace quorin::base
