#include "base/pool_assist.h"

#include <atomic>
#include <future>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::base {
namespace {

void expect_each_item_once(WorkerPool& pool, std::size_t helpers) {
  std::vector<std::atomic<int>> done(1000);
  run_with_pool_help(pool, helpers, done.size(), 7, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) done[i].fetch_add(1);
  });
  for (const auto& d : done) EXPECT_EQ(d.load(), 1);
}

TEST(PoolAssist, EveryItemRunsOnceWithOrWithoutHelp) {
  auto pool = WorkerPool::create("assist-test-", 3);
  ASSERT_TRUE(pool.has_value());
  expect_each_item_once(**pool, 0);
  expect_each_item_once(**pool, 3);
  expect_each_item_once(**pool, 50);  // more helpers than blocks
}

// A pool whose threads are all held by long jobs gives no help: the caller
// does every item and returns without waiting for the queued helpers.
TEST(PoolAssist, ABusyPoolNeverHoldsTheCallerUp) {
  auto pool = WorkerPool::create("assist-busy-", 1);
  ASSERT_TRUE(pool.has_value());
  std::promise<void> release;
  std::promise<void> started;
  std::shared_future<void> held = release.get_future().share();
  (*pool)->spawn([&started, held] {
    started.set_value();
    held.wait();
  });
  started.get_future().wait();
  expect_each_item_once(**pool, 4);
  release.set_value();
}

}  // namespace
}  // namespace quorin::base
