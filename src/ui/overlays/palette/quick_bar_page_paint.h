#pragma once

#include <cstdint>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The open Quick Bar page: header with "Reset buttons", the setting rows,
// the bar's buttons and the ones that can be added.
void draw_quick_bar_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                         std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
