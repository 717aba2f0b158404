/*
 * Turns each frame's start into the step its animations advance by, with `previous` carried by the
 * caller from one call to the next.
 */
#include "ui/kit/paint/frame_clock.h"

#include <algorithm>

namespace quorin::ui {

FrameStep advance_frame_clock(std::optional<std::chrono::steady_clock::time_point>& previous,
                              std::chrono::steady_clock::time_point start, bool animations) {
  constexpr float kMaxStep = 0.033333335F;
  float dt = 0;
  if (previous) {
    const float since = std::chrono::duration<float>(start - *previous).count();
    dt = since > 0.0F ? std::min(since, kMaxStep) : 0.0F;  // NaN and negative count as 0
  }
  // Stored even when the step was cut, so the rest of a long pause is dropped, not caught up
  // later.
  previous = start;
  return FrameStep{dt, animations ? dt : 1000000.0F};
}

}  // namespace quorin::ui
