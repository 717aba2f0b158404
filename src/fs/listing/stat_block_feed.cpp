/*
 * Cuts a growing item count into blocks, for a pool stream opened on demand or for a plain loop at
 * the end.
 */
#include "fs/listing/stat_block_feed.h"

#include <algorithm>
#include <utility>

namespace quorin::fs {

StatBlockFeed::StatBlockFeed(base::WorkerPool& pool, StatBlockShape shape, std::size_t pool_from,
                             std::function<void(std::size_t begin, std::size_t end)> work)
    : pool_(pool), shape_(shape), pool_from_(pool_from), work_(std::move(work)) {
  // A block size of 0 would divide by zero in `arrived` and never advance the loop in `finish`.
  shape_.block = std::max<std::size_t>(shape_.block, 1);
  next_block_end_ = shape_.block;
}

void StatBlockFeed::arrived(std::size_t count) {
  // Items come one at a time: comparing with the next block's end spares
  // most of them a division.
  if (count < next_block_end_) return;
  next_block_end_ = (count / shape_.block + 1) * shape_.block;
  // With blocks of 64 and `pool_from` 200, a count of 192 is passed over and 256 opens the stream,
  // which is told of all 256 items.
  if (count % shape_.block != 0 || count < pool_from_) return;
  if (!stream_) stream_.emplace(pool_, shape_.helpers_while_reading, shape_.helpers_at_end, shape_.block, work_);
  stream_->arrived(count);
}

void StatBlockFeed::pause() {
  if (stream_) stream_->pause();
}

void StatBlockFeed::finish(std::size_t count) {
  if (stream_) {
    stream_->finish(count);
    return;
  }
  for (std::size_t begin = 0; begin < count; begin += shape_.block) {
    work_(begin, std::min(count, begin + shape_.block));
  }
}

}  // namespace quorin::fs
