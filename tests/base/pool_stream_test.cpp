#include "base/pool_stream.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::base {
namespace {

// Items arrive a few at a time, with pauses in which the producer moves
// them (as a growing list does): each is worked on exactly once, never
// while the producer moves it, and the tail that fills no whole block is
// done by `finish`.
TEST(PoolStream, EveryArrivedItemRunsOnceAndNoneDuringAPause) {
  auto pool = WorkerPool::create("stream-test-", 3);
  ASSERT_TRUE(pool.has_value());
  for (const std::size_t helpers : {std::size_t{0}, std::size_t{3}, std::size_t{9}}) {
    constexpr std::size_t kItems = 1000;
    std::vector<std::atomic<int>> done(kItems);
    std::atomic<bool> moving{false};
    std::atomic<int> worked_while_moving{0};
    {
      PoolStream stream(**pool, helpers, helpers + 2, 7, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          if (moving.load()) worked_while_moving.fetch_add(1);
          done[i].fetch_add(1);
        }
      });
      for (std::size_t arrived = 10; arrived < kItems; arrived += 10) {
        stream.arrived(arrived);
        if (arrived % 100 == 0) {
          stream.pause();
          moving = true;
          moving = false;
        }
      }
      stream.finish(kItems - 3);
    }
    for (std::size_t i = 0; i < kItems; ++i) EXPECT_EQ(done[i].load(), i < kItems - 3 ? 1 : 0) << i;
    EXPECT_EQ(worked_while_moving.load(), 0);
  }
}

// A producer that stops early (a read error) ends the stream without
// finishing it: the helpers stop, and nothing runs after the stream is gone.
TEST(PoolStream, AnUnfinishedStreamStopsItsHelpers) {
  auto pool = WorkerPool::create("stream-stop-", 2);
  ASSERT_TRUE(pool.has_value());
  auto runs = std::make_shared<std::atomic<int>>(0);
  {
    PoolStream stream(**pool, 2, 2, 4, [runs](std::size_t begin, std::size_t end) {
      runs->fetch_add(static_cast<int>(end - begin));
    });
    stream.arrived(16);
  }
  const int after_end = runs->load();
  EXPECT_LE(after_end, 16);
  std::vector<WorkerPool::Job> drain(4, [] {});
  (*pool)->run_all(std::move(drain));
  EXPECT_EQ(runs->load(), after_end);
}

}  // namespace
}  // namespace quorin::base
