#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorin::base {

// Nanosecond sums of a whole run: 64 bits would do for centuries, but a sum
// over many threads is cheap to keep exact.
__extension__ using ProfileNanos = unsigned __int128;

// One span name's figures so far.
struct ProfileRow {
  std::string_view name;
  std::uint64_t count = 0;
  ProfileNanos total_ns = 0;
  ProfileNanos max_ns = 0;
};

// A row as the report prints it: total in milliseconds, average and maximum
// in microseconds (the average is 0 for a row never counted).
struct ProfileFigures {
  double total_ms = 0;
  double avg_us = 0;
  double max_us = 0;
};
ProfileFigures profile_row_figures(const ProfileRow& row);

namespace profile_detail {
// Written once before the event loop starts, only read afterwards.
extern std::atomic<bool> enabled;
void record(std::string_view name, std::chrono::steady_clock::duration elapsed);
}  // namespace profile_detail

// Builds the process's span table and turns timing on ("--profile-fns").
// Spans opened before this are not timed.
void enable_profiling();

// Every span name timed so far with its figures, largest total first; none
// when profiling was never turned on.
std::optional<std::vector<ProfileRow>> profile_report();

// Times the scope it lives in under a fixed name (a string literal: the
// table keeps the view). While profiling is off it costs one flag test: no
// clock is read and the table is never locked. A span may end on any thread.
class ProfileSpan {
 public:
  explicit ProfileSpan(std::string_view name) noexcept : name_(name) {
    if (profile_detail::enabled.load(std::memory_order_relaxed)) start_ = std::chrono::steady_clock::now();
  }
  ~ProfileSpan() {
    if (start_) profile_detail::record(name_, std::chrono::steady_clock::now() - *start_);
  }
  ProfileSpan(const ProfileSpan&) = delete;
  ProfileSpan& operator=(const ProfileSpan&) = delete;

 private:
  std::string_view name_;
  std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace quorin::base
