#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "base/worker_pool.h"

namespace quorin::base {
namespace {

// Every level forks `width` jobs that fork again: far more waiting joins
// than the pool has threads, which only finishes when waiters help.
void fork_tree(WorkerPool& pool, int depth, int width, std::atomic<int>& leaves) {
  if (depth == 0) {
    leaves.fetch_add(1);
    return;
  }
  std::vector<WorkerPool::Job> jobs;
  for (int i = 0; i < width; ++i) jobs.push_back([&, depth, width] { fork_tree(pool, depth - 1, width, leaves); });
  pool.run_all(std::move(jobs));
}

TEST(WorkerPoolRunAll, NestedJoinsFromPoolThreadsFinish) {
  for (const std::size_t threads : {1u, 2u, 4u}) {
    auto pool = WorkerPool::create("t-join-", threads);
    ASSERT_TRUE(pool);
    std::atomic<int> leaves{0};
    std::atomic<bool> finished{false};
    // Started from a pool thread, as the search starts its arms.
    WorkerPool* raw = pool->get();
    raw->spawn([&, raw] {
      fork_tree(*raw, 4, 4, leaves);
      finished.store(true);
    });
    pool->reset();  // runs what is queued and joins the threads
    EXPECT_TRUE(finished.load()) << threads;
    EXPECT_EQ(leaves.load(), 256) << threads;
  }
}

}  // namespace
}  // namespace quorin::base
