#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"

namespace quorin::ui {

struct UiState;

// The number of dragged paths in a pill below and right of the pointer, red
// when there is nowhere to drop them. Nothing while no path is dragged.
void draw_drag_count_badge(gpu::DrawList& list, const UiState& ui, const store::ThemePalette& p,
                           std::uint16_t pixel_size, bool no_target);

}  // namespace quorin::ui
