#pragma once

#include <cstdint>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The open Open With page: its header, the scope chips, pinned programs
// and options in their cards, or the program picker's list.
void draw_open_with_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                         std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
