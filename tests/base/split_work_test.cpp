#include "base/split_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace quorin::base {
namespace {

TEST(SplitWork, ChunksFollowTheItemOrderAndCoverEachItemOnce) {
  struct Case {
    std::size_t count;
    std::size_t threads;
    std::size_t min_chunk;
    std::size_t chunks;
  };
  const Case cases[] = {
      {0, 4, 512, 0},      // nothing to do
      {100, 4, 512, 1},    // too few to be worth a thread
      {1500, 4, 512, 2},   // as many as the minimum chunk allows
      {10000, 4, 512, 4},  // no more than the threads
      {10000, 0, 512, 1},  // no threads asked: the caller does it all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_work_chunks(c.count, c.threads, c.min_chunk), c.chunks) << c.count;
    std::vector<std::atomic<int>> seen(c.count);
    std::vector<std::pair<std::size_t, std::size_t>> ranges(c.chunks);
    split_work(c.count, c.threads, c.min_chunk, "split-test", [&](std::size_t begin, std::size_t end, std::size_t chunk) {
      ranges[chunk] = {begin, end};
      for (std::size_t i = begin; i < end; ++i) seen[i].fetch_add(1);
    });
    for (std::size_t i = 0; i < c.count; ++i) EXPECT_EQ(seen[i].load(), 1) << c.count << " item " << i;
    for (std::size_t k = 0; k + 1 < ranges.size(); ++k) EXPECT_EQ(ranges[k].second, ranges[k + 1].first);
    if (!ranges.empty()) {
      EXPECT_EQ(ranges.back().second, c.count);
    }
  }
}

}  // namespace
}  // namespace quorin::base
