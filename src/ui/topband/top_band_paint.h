#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"

namespace quorin::ui {

struct UiState;

// The main-menu button and the sidebar toggle at the top band's left, then
// the main menu while it is open or fading, into layer 1. `row_height` is
// the quick bar's first-row height; `pixel_size` the UI font's.
void draw_top_band_controls(gpu::FrameLayers& frame, const UiState& ui, const store::ThemePalette& palette,
                            float row_height, std::uint16_t pixel_size);

}  // namespace quorin::ui
