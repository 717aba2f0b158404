#pragma once

#include <cstdint>

#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The open terms page: its header, the lines that fit from the first shown
// one and, while an answer is required, the button row. Changes no state.
void draw_terms_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                     std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
