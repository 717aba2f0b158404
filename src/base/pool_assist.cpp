#include "base/pool_assist.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace quorin::base {

namespace {

// Shared with the helper jobs, which may start after the call returned.
struct AssistState {
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable idle;
  std::size_t active = 0;  // helpers inside the work
  bool closed = false;     // the caller is done: late helpers leave at once
};

void take_blocks(AssistState& state, std::size_t count, std::size_t block,
                 const std::function<void(std::size_t, std::size_t)>& work) {
  for (;;) {
    const std::size_t begin = state.next.fetch_add(block, std::memory_order_relaxed);
    if (begin >= count) return;
    work(begin, std::min(count, begin + block));
  }
}

}  // namespace

void run_with_pool_help(WorkerPool& pool, std::size_t helpers, std::size_t count, std::size_t block,
                        const std::function<void(std::size_t begin, std::size_t end)>& work) {
  if (count == 0) return;
  block = std::max<std::size_t>(block, 1);
  auto state = std::make_shared<AssistState>();
  const std::size_t wanted = std::min(helpers, (count - 1) / block);
  for (std::size_t i = 0; i < wanted; ++i) {
    // The work function lives on the caller's stack: a helper touches it
    // only while counted active, and the caller waits for those.
    pool.spawn([state, count, block, &work] {
      {
        std::lock_guard lock(state->mutex);
        if (state->closed) return;
        ++state->active;
      }
      take_blocks(*state, count, block, work);
      {
        std::lock_guard lock(state->mutex);
        --state->active;
      }
      state->idle.notify_all();
    });
  }
  take_blocks(*state, count, block, work);
  std::unique_lock lock(state->mutex);
  state->closed = true;
  state->idle.wait(lock, [&] { return state->active == 0; });
}

void run_blocks(WorkerPool& pool, std::size_t helpers, std::size_t count, std::size_t block, std::size_t pool_from,
                const std::function<void(std::size_t begin, std::size_t end)>& work) {
  if (count >= pool_from) {
    run_with_pool_help(pool, helpers, count, block, work);
    return;
  }
  block = std::max<std::size_t>(block, 1);
  for (std::size_t begin = 0; begin < count; begin += block) work(begin, std::min(count, begin + block));
}

}  // namespace quorin::base
