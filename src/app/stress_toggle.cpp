/*
 * Runs a thread that posts an event at a steady interval until posting fails or its owner is
 * destroyed. Both waits go through StopSignal, so the destructor need not sit out an interval
 * before joining.
 */
#include "app/stress_toggle.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "base/named_thread.h"

namespace quorin::app {

StressToggleTiming stress_toggle_timing(std::uint64_t interval_ms) {
  constexpr std::uint64_t kLongestInterval = 1'000'000'000'000;  // about 31 years
  // In nanoseconds the cap is 10^18, below the roughly 9.2 × 10^18 a signed 64-bit count can hold.
  return StressToggleTiming{.interval = std::chrono::milliseconds(std::min(interval_ms, kLongestInterval))};
}

bool StopSignal::sleep_for(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  // The predicate is checked before waiting and after each wake, so an earlier stop returns at
  // once and a spurious wake does not end the sleep.
  return !changed_.wait_for(lock, duration, [this] { return stopped_; });
}

void StopSignal::stop() {
  {
    // Setting the flag under the mutex keeps a sleeper from missing the notification between its
    // check and its wait.
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

void stress_toggle_main(const EventPoster& post, StressToggleTiming timing, StopSignal& stop) {
  if (!stop.sleep_for(timing.start_delay)) return;
  while (stop.sleep_for(timing.interval)) {
    if (!post(static_cast<std::uint8_t>(UserEvent::StressToggle))) return;
  }
}

std::expected<std::unique_ptr<StressToggleThread>, std::string> StressToggleThread::start(EventPoster post,
                                                                                          StressToggleTiming timing) {
  std::unique_ptr<StressToggleThread> running(new StressToggleThread());
  auto thread = base::spawn_named("stress-toggle", [stop = running->stop_, post = std::move(post), timing] {
    stress_toggle_main(post, timing, *stop);
  });
  if (!thread) return std::unexpected(std::move(thread.error()));
  running->thread_ = std::move(*thread);
  return running;
}

StressToggleThread::~StressToggleThread() {
  // The stop must come before the join, which would otherwise wait for posting to fail.
  stop_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace quorin::app
