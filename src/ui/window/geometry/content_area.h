#pragma once

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct UiState;

// The window's area for panes in logical pixels: the whole window inside a
// 2-px margin while no sidebar or quick bar takes room.
Rect content_rect(float logical_width, float logical_height);
// The same right of the sidebar while it is open, with the bottom raised
// above the transfer pill while it shows.
Rect content_rect(const UiState& ui, float logical_width, float logical_height);

}  // namespace quorin::ui
