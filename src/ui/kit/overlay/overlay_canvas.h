#pragma once

#include <cstddef>
#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"

namespace quorin::ui {

// The layer every floating piece of a window is painted into.
inline constexpr std::size_t kOverlayLayer = 2;

// What the overlay painters draw with: the frame's layers (they write only
// the overlay layer), the window size, the theme and the text size.
struct OverlayCanvas {
  gpu::FrameLayers& layers;
  float width = 0;
  float height = 0;
  const store::ThemePalette& palette;
  std::uint16_t pixel_size = 14;
  float ui_font_size = 14;

  gpu::DrawList& list() const { return layers.layers[kOverlayLayer]; }
};

}  // namespace quorin::ui
