#pragma once

#include <chrono>
#include <optional>

namespace quorin::ui {

// When the window's last frame was presented and how long it took from its
// start; the frame-rate cap and the frame-rate readout read them.
struct FrameTimes {
  std::optional<std::chrono::steady_clock::time_point> last_frame_at;
  double last_frame_ms = 0;
};

}  // namespace quorin::ui
