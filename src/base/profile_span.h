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
// table keeps the view). While profiling is off it costs one relaxed flag
// load and a predictable branch: no clock is read, the table is never locked
// and nothing is stored. A span may end on any thread.
//
// The members are plain scalars so the optimiser keeps a span in registers:
// an optional or a string_view member is kept in memory and rewritten on
// every pass through a loop. Spans are declared const, and GCC keeps a const
// object that its constructor writes in memory too, unless the type has a
// mutable member: hence `timing_`.
class ProfileSpan {
 public:
  explicit ProfileSpan(std::string_view name) noexcept : name_(name.data()), name_size_(name.size()) {
    if (profile_detail::enabled.load(std::memory_order_relaxed)) [[unlikely]] {
      start_ = std::chrono::steady_clock::now().time_since_epoch().count();
      timing_ = true;
    }
  }
  ~ProfileSpan() {
    if (timing_) [[unlikely]] {
      const std::chrono::steady_clock::duration since_start{start_};
      profile_detail::record({name_, name_size_}, std::chrono::steady_clock::now().time_since_epoch() - since_start);
    }
  }
  ProfileSpan(const ProfileSpan&) = delete;
  ProfileSpan& operator=(const ProfileSpan&) = delete;

 private:
  const char* name_;
  std::size_t name_size_;
  std::chrono::steady_clock::rep start_ = 0;
  mutable bool timing_ = false;
};

}  // namespace quorin::base
