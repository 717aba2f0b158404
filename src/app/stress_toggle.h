#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace quorin::app {

// Posts one user event; false when the event loop is gone.
using EventPoster = std::function<bool(std::uint8_t code)>;

struct StressToggleTiming {
  std::chrono::milliseconds start_delay{300};
  std::chrono::milliseconds interval{};
};

// The timing for an interval given in milliseconds. Intervals beyond a
// few decades are cut there, since a longer wait would overflow the
// clock's arithmetic.
StressToggleTiming stress_toggle_timing(std::uint64_t interval_ms);

// Lets the owner cut the thread's sleeps short when the program ends.
class StopSignal {
 public:
  // Sleeps for the duration; false when a stop came first (or before).
  bool sleep_for(std::chrono::milliseconds duration);
  void stop();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopped_ = false;
};

// Body of the "stress-toggle" thread: waits the start delay, then posts
// StressToggle once per interval until posting fails or the stop signal
// is given.
void stress_toggle_main(const EventPoster& post, StressToggleTiming timing, StopSignal& stop);

// The running "stress-toggle" thread; dropping it stops and joins it, so
// the thread never outlives the handler that started it.
class StressToggleThread {
 public:
  static std::expected<std::unique_ptr<StressToggleThread>, std::string> start(EventPoster post,
                                                                                StressToggleTiming timing);
  ~StressToggleThread();
  StressToggleThread(const StressToggleThread&) = delete;
  StressToggleThread& operator=(const StressToggleThread&) = delete;

 private:
  StressToggleThread() = default;
  std::shared_ptr<StopSignal> stop_ = std::make_shared<StopSignal>();
  std::thread thread_;
};

}  // namespace quorin::app
