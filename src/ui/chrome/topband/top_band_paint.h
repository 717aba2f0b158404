#pragma once

#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"

namespace quorin::ui {

// What the top band's controls show of the window: the pointer (for the
// hover) and what the three buttons open.
struct TopBandControls {
  float pointer_x = 0;
  float pointer_y = 0;
  bool main_menu_open = false;
  bool sidebar_open = false;
  bool activity_open = false;
};

// The main-menu button and the sidebar toggle at the top band's left and
// the activity button with its badges at its right, into layer 1.
// `row_height` is the quick bar's first-row height.
void draw_top_band_controls(gpu::FrameLayers& frame, const TopBandControls& controls,
                            const store::ThemePalette& palette, float window_width, float row_height);

// An axis-aligned stroke `width` wide from (x0, y0) to (x1, y1), with
// rounded ends.
void draw_rounded_segment(gpu::DrawList& list, gpu::Color colour, float x0, float y0, float x1, float y1,
                          float width);

}  // namespace quorin::ui
