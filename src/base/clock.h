#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace quorin::base {

using SteadyTime = std::chrono::steady_clock::time_point;
using WallTime = std::chrono::system_clock::time_point;

// The source of time for code whose behaviour depends on it, so tests can
// move time by hand instead of sleeping.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual SteadyTime now() const = 0;
  virtual WallTime wall_now() const = 0;
  // Seconds since the Unix epoch.
  std::int64_t unix_seconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(wall_now().time_since_epoch()).count();
  }
};

class SystemClock final : public Clock {
 public:
  SteadyTime now() const override { return std::chrono::steady_clock::now(); }
  WallTime wall_now() const override { return std::chrono::system_clock::now(); }
};

// The process-wide real clock.
const Clock& system_clock();

// A clock that only moves when told to.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(WallTime wall = WallTime{}) : wall_start_(wall) {}
  SteadyTime now() const override { return SteadyTime{} + offset(); }
  WallTime wall_now() const override {
    return wall_start_ + std::chrono::duration_cast<WallTime::duration>(offset());
  }
  void advance(std::chrono::nanoseconds by) { offset_ns_.fetch_add(by.count()); }

 private:
  std::chrono::nanoseconds offset() const { return std::chrono::nanoseconds(offset_ns_.load()); }
  WallTime wall_start_;
  std::atomic<std::int64_t> offset_ns_{0};
};

}  // namespace quorin::base
