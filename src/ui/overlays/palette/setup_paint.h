#pragma once

#include <cstdint>

#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The open install and integration page under the root header: versions,
// the install buttons (a pulsing "Working…" while busy), the integration
// switches and the new-window row. Faint while busy. Changes no state.
void draw_setup_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                     std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
