#include "fs/listing/stat_block_feed.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/worker_pool.h"

namespace quorin::fs {
namespace {

constexpr std::size_t kFeedBlock = 8;

struct FedBlock {
  std::size_t begin;
  std::size_t end;
  std::thread::id thread;
};

// Feeds `count` items one by one, pausing now and then as a growing list
// does, and records the blocks worked on.
std::vector<FedBlock> feed_items(base::WorkerPool& pool, std::size_t count, std::size_t pool_from) {
  std::mutex mutex;
  std::vector<FedBlock> blocks;
  StatBlockFeed feed(pool, StatBlockShape{.block = kFeedBlock, .helpers_while_reading = 1, .helpers_at_end = 3},
                     pool_from, [&](std::size_t begin, std::size_t end) {
                       const std::lock_guard lock(mutex);
                       blocks.push_back({begin, end, std::this_thread::get_id()});
                     });
  for (std::size_t read = 1; read <= count; ++read) {
    if (read % 5 == 0) feed.pause();
    feed.arrived(read);
  }
  feed.finish(count);
  std::sort(blocks.begin(), blocks.end(), [](const FedBlock& a, const FedBlock& b) { return a.begin < b.begin; });
  return blocks;
}

// Whatever the folder's size and wherever the pool takes over, the blocks
// cover every item once, each starts at a multiple of the block size and
// only the last is short: a block's number names its keys' store.
TEST(StatBlockFeed, BlocksAreWholeAlignedAndCoverEveryItemOnce) {
  auto pool = base::WorkerPool::create("feed-test-", 3);
  ASSERT_TRUE(pool.has_value());
  for (const std::size_t pool_from : {std::size_t{0}, 2 * kFeedBlock + 3, SIZE_MAX}) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, kFeedBlock - 1, kFeedBlock, kFeedBlock + 1, 7 * kFeedBlock + 3}) {
      const std::vector<FedBlock> blocks = feed_items(**pool, count, pool_from);
      std::size_t next = 0;
      for (const FedBlock& b : blocks) {
        EXPECT_EQ(b.begin, next) << "count " << count << " pool from " << pool_from;
        EXPECT_EQ(b.end, std::min(count, b.begin + kFeedBlock)) << "count " << count << " pool from " << pool_from;
        next = b.end;
      }
      EXPECT_EQ(next, count) << "count " << count << " pool from " << pool_from;
    }
  }
}

// A folder smaller than where the pool takes over is worked through on
// the reading thread once it is read, never while it is read.
TEST(StatBlockFeed, ASmallFolderIsWorkedOnTheCallingThreadAtTheEnd) {
  auto pool = base::WorkerPool::create("feed-small-", 2);
  ASSERT_TRUE(pool.has_value());
  std::size_t worked_before_finish = 0;
  std::vector<std::thread::id> threads;
  StatBlockFeed feed(**pool, StatBlockShape{.block = kFeedBlock, .helpers_while_reading = 2, .helpers_at_end = 2},
                     10 * kFeedBlock, [&](std::size_t begin, std::size_t end) {
                       worked_before_finish += end - begin;
                       threads.push_back(std::this_thread::get_id());
                     });
  for (std::size_t read = 1; read < 10 * kFeedBlock; ++read) feed.arrived(read);
  EXPECT_EQ(worked_before_finish, 0U);
  feed.finish(10 * kFeedBlock - 1);
  EXPECT_EQ(worked_before_finish, 10 * kFeedBlock - 1);
  EXPECT_EQ(threads, std::vector<std::thread::id>(10, std::this_thread::get_id()));
}

}  // namespace
}  // namespace quorin::fs
