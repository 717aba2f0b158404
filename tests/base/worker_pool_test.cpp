/*
 * Checks how many threads a WorkerPool gets, what they are called and that its end waits for
 * queued jobs. The last test covers the pools shared by the whole process, which are built on
 * first use, whichever thread comes first.
 */
#include "base/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/thread_name.h"

namespace quorin::base {
namespace {

TEST(WorkerPool, ThreadCountFollowsTheProcessorsBetweenTwoAndSixteen) {
  // An unknown processor count gives 4; known counts are held to the range, so 1 rises to 2 and 64
  // falls to 16.
  const std::pair<std::optional<unsigned>, std::size_t> cases[] = {
      {std::nullopt, 4}, {1, 2}, {2, 2}, {3, 3}, {8, 8}, {16, 16}, {64, 16},
  };
  for (const auto& [processors, threads] : cases) {
    EXPECT_EQ(pool_thread_count(processors), threads) << processors.value_or(0);
  }
}

TEST(WorkerPool, RunsEveryJobOnItsNamedThreadsIncludingThoseQueuedAtTheEnd) {
  // These are declared outside the block because the jobs refer to them until the pool has ended.
  std::mutex mutex;
  std::set<std::string> names;
  std::atomic<int> done = 0;
  {
    auto pool = WorkerPool::create("quorin-search-", 3);
    ASSERT_TRUE(pool.has_value()) << pool.error();
    EXPECT_EQ((*pool)->size(), 3u);
    for (int i = 0; i < 200; ++i) {
      (*pool)->spawn([&] {
        std::lock_guard lock(mutex);
        names.insert(quorin::testing::current_thread_name());
        ++done;
      });
    }
  }  // the pool ends here and still runs what was queued
  EXPECT_EQ(done.load(), 200);
  // One quick thread may take many jobs, so the test doesn't ask that all three names turn up.
  for (const auto& name : names) {
    EXPECT_TRUE(name == "quorin-search-0" || name == "quorin-search-1" || name == "quorin-search-2") << name;
  }
}

TEST(WorkerPool, ProcessPoolsAreBuiltOnceAndSizedFromTheProcessors) {
  WorkerPool* first = nullptr;
  std::mutex mutex;
  std::vector<std::thread> callers;
  for (int i = 0; i < 4; ++i) {
    callers.emplace_back([&] {
      WorkerPool& p = stats_pool();
      // Locked only after stats_pool() returns, so that the first calls can overlap.
      std::lock_guard lock(mutex);
      if (!first) first = &p;
      EXPECT_EQ(first, &p);
    });
  }
  for (auto& t : callers) t.join();
  EXPECT_EQ(stats_pool().size(), pool_thread_count(available_parallelism()));
  EXPECT_NE(&stats_pool(), &search_pool());
}

}  // namespace
}  // namespace quorin::base
