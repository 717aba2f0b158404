#pragma once

#include <cstdint>

#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The Context Menu Order page inside the panel: its header with "Reset
// Order", the switch rows, the menus' entries (with the gap and the
// floating copy of an entry being dragged).
void draw_menu_order_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                          std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
