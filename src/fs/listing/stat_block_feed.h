#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "base/pool_stream.h"
#include "base/worker_pool.h"

namespace quorin::fs {

// How the metadata reads of a folder's items are cut and spread.
struct StatBlockShape {
  std::size_t block = 1;                  // items per block
  std::size_t helpers_while_reading = 0;  // pool jobs while the folder is still read
  std::size_t helpers_at_end = 0;         // pool jobs in all once every item is read
};

// Runs `work(begin, end)` over a folder's items block by block as they are
// read. Once `pool_from` items have been read, each whole block goes to the
// pool as soon as its last item is in, so the metadata is read while the
// folder still is; a smaller folder is worked through on the calling
// thread at `finish`. Every block but the last is whole and starts at a
// multiple of the block size, so a block's number is its first item's
// divided by that size.
class StatBlockFeed {
 public:
  StatBlockFeed(base::WorkerPool& pool, StatBlockShape shape, std::size_t pool_from,
                std::function<void(std::size_t begin, std::size_t end)> work);

  // Items [0, count) have been read.
  void arrived(std::size_t count);
  // Waits until no block is being worked on and hands out none until the
  // next `arrived`, so the items' lists may grow.
  void pause();
  // All `count` items have been read: returns once every block is done.
  void finish(std::size_t count);

 private:
  base::WorkerPool& pool_;
  StatBlockShape shape_;
  std::size_t pool_from_;
  std::function<void(std::size_t, std::size_t)> work_;
  std::size_t next_block_end_ = 0;
  std::optional<base::PoolStream> stream_;
};

}  // namespace quorin::fs
