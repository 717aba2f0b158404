/*
 * Runs jobs on fixed sets of threads that share one queue, one mutex and one condition variable
 * per pool. Workers sleep until a job arrives or the pool stops, and a thread waiting in run_all
 * sleeps on the same condition so it can take queued jobs too. The process-wide pools are built on
 * first use by function-local statics.
 */
#include "base/worker_pool.h"

#include <algorithm>
#include <memory>

#include "base/fatal.h"
#include "base/named_thread.h"

namespace quorin::base {

std::expected<std::unique_ptr<WorkerPool>, std::string> WorkerPool::create(const std::string& name_prefix,
                                                                           std::size_t threads) {
  std::unique_ptr<WorkerPool> pool(new WorkerPool());
  for (std::size_t i = 0; i < threads; ++i) {
    // The raw pointer stays good when the unique_ptr is moved to the caller, and the destructor
    // joins every thread before the members go away.
    auto thread = spawn_named(name_prefix + std::to_string(i), [p = pool.get()] { p->run(); });
    if (!thread) return std::unexpected(thread.error());  // the destructor stops the started ones
    pool->threads_.push_back(std::move(*thread));
  }
  return pool;
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a worker cannot miss it between testing its condition and going
    // to sleep.
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& t : threads_) t.join();
}

void WorkerPool::spawn(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
}

std::optional<WorkerPool::Job> WorkerPool::take_locked() {
  if (jobs_.empty()) return std::nullopt;
  Job job = std::move(jobs_.front());
  jobs_.pop_front();
  return job;
}

void WorkerPool::run_all(std::vector<Job> jobs) {
  if (jobs.empty()) return;
  // Guarded by mutex_: the waiter sleeps on ready_, which is also woken when
  // new jobs arrive, so it can help with them.
  auto left = std::make_shared<std::size_t>(jobs.size() - 1);
  {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 1; i < jobs.size(); ++i) {
      jobs_.push_back([this, left, job = std::move(jobs[i])] {
        job();
        {
          std::lock_guard done_lock(mutex_);
          --*left;
        }
        // Wakes all sleepers, since a single wake-up could go to an idle worker instead of the
        // caller waiting for its count to reach 0.
        ready_.notify_all();
      });
    }
  }
  ready_.notify_all();
  jobs.front()();
  std::unique_lock lock(mutex_);
  while (*left > 0) {
    if (std::optional<Job> job = take_locked()) {
      // The job runs unlocked: it may queue more work, and a job queued by run_all locks this
      // mutex to lower its count.
      lock.unlock();
      (*job)();
      lock.lock();
      continue;
    }
    ready_.wait(lock, [&] { return *left == 0 || !jobs_.empty(); });
  }
}

void WorkerPool::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // An empty queue here means the pool is stopping. Testing the queue rather than the flag
      // lets the remaining jobs run first.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

std::size_t pool_thread_count(std::optional<unsigned> processors) {
  // For example, 1 or 2 processors give 2 threads, 8 give 8 and 64 give 16.
  const unsigned n = processors.value_or(4);
  if (n < 3) return 2;
  return std::min(n, 16u);
}

namespace {

std::optional<unsigned> processors() {
  const unsigned n = std::thread::hardware_concurrency();
  if (n == 0) return std::nullopt;
  return n;
}

// The pools live until the process ends: their threads may still be working
// for detached callers while static destructors run, so they are never freed.
WorkerPool& build_pool(const char* prefix, const char* name) {
  auto pool = WorkerPool::create(prefix, pool_thread_count(processors()));
  if (!pool) fatal(name);
  return *pool->release();
}

}  // namespace

unsigned available_parallelism() {
  static const unsigned n = processors().value_or(4);
  return n;
}

WorkerPool& stats_pool() {
  static WorkerPool& pool = build_pool("quorin-stats-", "stats thread pool");
  return pool;
}

WorkerPool& search_pool() {
  static WorkerPool& pool = build_pool("quorin-search-", "search thread pool");
  return pool;
}

WorkerPool& general_pool() {
  static WorkerPool& pool = build_pool("quorin-worker-", "worker thread pool");
  return pool;
}

WorkerPool& copy_pool() {
  static WorkerPool& pool = build_pool("quorin-copy-", "copy thread pool");
  return pool;
}

}  // namespace quorin::base
