#pragma once

#include <cstdint>

#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The View Configuration page inside the panel: its header with "Reset
// Tables" (dim while every table is at its default), the ownership chips,
// the folder-memory action and the four zoom tables with the level being
// typed.
void draw_view_config_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                           std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
