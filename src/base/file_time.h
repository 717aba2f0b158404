#pragma once

#include <chrono>
#include <cstdint>

namespace quorin::base {

// A point in time as the file system gives it: seconds since 1970 and
// nanoseconds (0..999,999,999). Before 1970 the seconds are negative.
struct FileTime {
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;
  auto operator<=>(const FileTime&) const = default;
};

// A wall-clock instant in that form (seconds rounded down, so the
// nanoseconds stay within range before 1970 too).
inline FileTime file_time_of(std::chrono::system_clock::time_point at) {
  const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch());
  const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
  return FileTime{.seconds = seconds.count(), .nanoseconds = static_cast<std::uint32_t>((since - seconds).count())};
}

}  // namespace quorin::base
