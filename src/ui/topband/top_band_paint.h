#pragma once

#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"

namespace quorin::ui {

struct UiState;

// The main-menu button and the sidebar toggle at the top band's left, the
// activity button with its badges at its right, then the main menu while it
// is open or fading, into layer 1. `row_height` is the quick bar's first-row
// height; `pixel_size` the UI font's.
void draw_top_band_controls(gpu::FrameLayers& frame, const UiState& ui, const store::ThemePalette& palette,
                            float window_width, float row_height, std::uint16_t pixel_size);

// An axis-aligned stroke `width` wide from (x0, y0) to (x1, y1), with
// rounded ends.
void draw_rounded_segment(gpu::DrawList& list, gpu::Color colour, float x0, float y0, float x1, float y1,
                          float width);

}  // namespace quorin::ui
