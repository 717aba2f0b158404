#pragma once

#include <cstdint>

#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The List view columns page inside the panel: its header with "Reset to
// default" (dim at the defaults), the scope chips and the two sets' columns
// with their move buttons and switches.
void draw_columns_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                       std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
