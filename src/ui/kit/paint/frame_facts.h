#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "gpu/icon_atlas.h"
#include "ui/kit/paint/frame_times.h"
#include "ui/kit/paint/relayout_requests.h"

namespace quorin::ui {

// What a window's frame driver keeps between frames and its painters read:
// the icon atlas entries of the current raster size, the time the Age column
// is drawn against, the start of the previous frame (for the frame step),
// the recent frame times (for the frame-rate readout), the size-level
// generation its tabs were snapped to, and what a setting changed in this
// window asks of the other windows (the application loop carries it out and
// empties it).
struct FrameFacts {
  gpu::WindowIcons icons;
  // Unix seconds; none: painters read the system clock.
  std::optional<std::int64_t> now;
  std::int64_t utc_offset = 0;
  std::optional<std::chrono::steady_clock::time_point> previous_start;
  FrameTimes times;
  std::uint64_t view_levels_seen = 0;
  RelayoutRequests relayout_elsewhere{};
  // Whether a path is among the file clipboard's cut items; empty while no
  // cut is pending. Set by the frame driver once per frame.
  std::function<bool(std::string_view)> cut_contains;
};

}  // namespace quorin::ui
