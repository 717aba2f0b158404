#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "base/worker_pool.h"

namespace quorin::base {

// Work over items that keep arriving while it runs: the producer reports
// how many items have arrived, and `work(begin, end)` runs on each whole
// block of `block` arrived items on up to `helpers` jobs of `pool`, so the
// items are worked on while the producer still makes more. Once all have
// arrived, up to `helpers_at_end` jobs in all help with what is left (a
// producer that competes with its helpers for the same resource is best
// given few while it works). The items a block covers must stay where
// they are until `pause` or `finish`.
class PoolStream {
 public:
  PoolStream(WorkerPool& pool, std::size_t helpers, std::size_t helpers_at_end, std::size_t block,
             std::function<void(std::size_t begin, std::size_t end)> work);
  PoolStream(const PoolStream&) = delete;
  PoolStream& operator=(const PoolStream&) = delete;
  // Stops handing out blocks and waits for the ones being worked on (an
  // early end: what was not worked on stays undone).
  ~PoolStream();

  // Items [0, count) have arrived; the helpers start the first time.
  void arrived(std::size_t count);
  // Waits until no block is being worked on and hands out none until the
  // next `arrived`, so the producer may move the items (grow their lists).
  void pause();
  // All `count` items have arrived: the calling thread works on what is
  // left beside the helpers and returns once every item is done.
  void finish(std::size_t count);

 private:
  struct State;
  void start_helpers(std::size_t count);

  WorkerPool& pool_;
  std::size_t helpers_;
  std::size_t helpers_at_end_;
  std::size_t block_;
  std::function<void(std::size_t, std::size_t)> work_;
  std::shared_ptr<State> state_;
  bool started_ = false;
};

}  // namespace quorin::base
