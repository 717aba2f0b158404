#include "base/pool_stream.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace quorin::base {

// Shared with the helper jobs, which may start after the stream ended.
struct PoolStream::State {
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next = 0;      // the first item not handed out
  std::size_t arrived = 0;   // items that may be handed out
  std::size_t busy = 0;      // blocks being worked on
  bool paused = false;
  bool finished = false;     // no more items will arrive
  bool closed = false;       // the stream ended: helpers leave at once

  // The next block to work on, waiting for one while more may arrive;
  // none once there is nothing left. The lock is held.
  std::optional<std::pair<std::size_t, std::size_t>> take(std::unique_lock<std::mutex>& lock, std::size_t block) {
    changed.wait(lock, [&] {
      return closed || (!paused && (next + block <= arrived || (finished && next < arrived))) ||
             (finished && next >= arrived);
    });
    if (closed || next >= arrived) return std::nullopt;
    const std::size_t begin = next;
    next = std::min(arrived, begin + block);
    ++busy;
    return std::pair{begin, next};
  }
  void done(std::unique_lock<std::mutex>& lock) {
    lock.lock();
    --busy;
    if (busy == 0) changed.notify_all();
  }
};

PoolStream::PoolStream(WorkerPool& pool, std::size_t helpers, std::size_t helpers_at_end, std::size_t block,
                       std::function<void(std::size_t, std::size_t)> work)
    : pool_(pool),
      helpers_(helpers),
      helpers_at_end_(helpers_at_end),
      block_(std::max<std::size_t>(block, 1)),
      work_(std::move(work)),
      state_(std::make_shared<State>()) {}

PoolStream::~PoolStream() {
  std::unique_lock lock(state_->mutex);
  state_->closed = true;
  state_->changed.notify_all();
  state_->changed.wait(lock, [&] { return state_->busy == 0; });
}

void PoolStream::start_helpers(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // The work function belongs to the stream: a helper calls it only while
    // a block is counted busy, and the stream ends only when none is.
    pool_.spawn([state = state_, block = block_, work = &work_] {
      std::unique_lock lock(state->mutex);
      while (const auto range = state->take(lock, block)) {
        lock.unlock();
        (*work)(range->first, range->second);
        state->done(lock);
      }
    });
  }
}

void PoolStream::arrived(std::size_t count) {
  {
    std::lock_guard lock(state_->mutex);
    state_->arrived = std::max(state_->arrived, count);
    state_->paused = false;
  }
  state_->changed.notify_all();
  if (!started_) {
    started_ = true;
    start_helpers(helpers_);
  }
}

void PoolStream::pause() {
  std::unique_lock lock(state_->mutex);
  state_->paused = true;
  state_->changed.wait(lock, [&] { return state_->busy == 0; });
}

void PoolStream::finish(std::size_t count) {
  std::unique_lock lock(state_->mutex);
  state_->arrived = std::max(state_->arrived, count);
  state_->paused = false;
  state_->finished = true;
  state_->changed.notify_all();
  // More help for what is left, as far as it fills blocks for them.
  const std::size_t left_blocks = (state_->arrived - state_->next + block_ - 1) / block_;
  const std::size_t present = started_ ? helpers_ : 0;
  const std::size_t more = std::min(helpers_at_end_ > present ? helpers_at_end_ - present : 0,
                                    left_blocks > present + 1 ? left_blocks - present - 1 : 0);
  started_ = true;
  lock.unlock();
  start_helpers(more);
  lock.lock();
  while (const auto range = state_->take(lock, block_)) {
    lock.unlock();
    work_(range->first, range->second);
    state_->done(lock);
  }
  state_->closed = true;
  state_->changed.notify_all();
  state_->changed.wait(lock, [&] { return state_->busy == 0; });
}

}  // namespace quorin::base
