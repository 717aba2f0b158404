#pragma once

// When a window that got no surface texture tries again: 16 ms after the
// first failure, the wait doubling up to 500 ms while failures go on, and
// back to 16 ms after a frame that got one.

#include <chrono>
#include <optional>

namespace quorin::gpu {

struct RedrawRetry {
  std::optional<std::chrono::steady_clock::time_point> deadline;
  std::chrono::milliseconds interval{16};
};

inline constexpr std::chrono::milliseconds kFirstRetry{16};
inline constexpr std::chrono::milliseconds kLongestRetry{500};

// An occluded window waits for its next visibility change instead; a
// pending deadline is left as it is.
void schedule_redraw_retry(RedrawRetry& retry, bool occluded, std::chrono::steady_clock::time_point now);
void reset_redraw_retry(RedrawRetry& retry);

}  // namespace quorin::gpu
