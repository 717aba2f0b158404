#pragma once

#include <chrono>
#include <optional>

namespace quorin::ui {

// The time steps one frame hands its animations.
struct FrameStep {
  float dt = 0;              // seconds since the previous frame, at most 1/30
  float animation_step = 0;  // dt, or so long that every eased value lands when animations are off
};

// The step of a frame starting at `start`: 0 on a window's first frame; a
// long pause counts as one 30-Hz step so nothing jumps. `previous` becomes
// `start`.
FrameStep advance_frame_clock(std::optional<std::chrono::steady_clock::time_point>& previous,
                              std::chrono::steady_clock::time_point start, bool animations);

}  // namespace quorin::ui
