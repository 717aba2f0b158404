#pragma once

// Painters compose in UI units with the corner radii of full roundness;
// this pass turns a composed frame into device pixels: everything scaled by
// the UI scale, radii following the roundness setting, and hairlines, icons
// and glyph origins on the pixel grid.

#include <chrono>
#include <cstdint>
#include <optional>

#include "gpu/draw_list.h"

namespace quorin::gpu {

struct ScaleParams {
  float ui_scale = 1.0f;   // the effective UI scale of the window's display
  float roundness = 1.0f;  // 0..1
  bool subpixel_text = true;
  std::uint32_t surface_width = 0;
  std::uint32_t surface_height = 0;
};

// A glyph origin to the nearest quarter pixel, as whole pixel and quarter
// count (0..3).
struct SubpixelPosition {
  std::int32_t pixel = 0;
  std::uint8_t bin = 0;
  bool operator==(const SubpixelPosition&) const = default;
};
SubpixelPosition quantize_subpixel(float v);

void scale_frame_to_device(FrameDrawData& frame, const ScaleParams& params);

// When the window must draw again for a painter's deadline (an Age text
// that changes): the remaining time, but at least one second from now.
std::optional<std::chrono::steady_clock::time_point> next_repaint_time(
    std::optional<std::chrono::system_clock::time_point> earliest, std::chrono::system_clock::time_point wall_now,
    std::chrono::steady_clock::time_point now);

}  // namespace quorin::gpu
