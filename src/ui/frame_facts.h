#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "gpu/icon_atlas.h"

namespace quorin::ui {

// What a window's frame driver keeps for its painters between frames: the
// icon atlas entries of the current raster size, the time the Age column is
// drawn against, and the start of the previous frame (for the frame step).
struct FrameFacts {
  gpu::WindowIcons icons;
  // Unix seconds; none: painters read the system clock.
  std::optional<std::int64_t> now;
  std::int64_t utc_offset = 0;
  std::optional<std::chrono::steady_clock::time_point> previous_start;
};

}  // namespace quorin::ui
