#pragma once

#include <cstdint>

#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The Appearance page inside the panel: header, ten rows with their
// sliders and switches, and Reset to Defaults; while the font list is open,
// the list under the query field with the filter hint.
void draw_appearance_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                          std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
