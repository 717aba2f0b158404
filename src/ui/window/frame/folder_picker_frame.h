#pragma once

#include "text/font_context.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct UiState;

// The panes a frame draws: the window's tree and, while the picker shows
// its view, that view's pane last.
PaneLayout drawn_pane_layout(const UiState& ui, const Rect& content);

// Once a frame while the picker is open: its view goes where the layout
// puts it, the rail follows the mounted volumes, its scroll stays in range
// and its scroll and fold move on by `step_seconds`. True while they move.
bool prepare_folder_picker(UiState& ui, text::FontContext& fonts, float window_width, float window_height,
                           float step_seconds);

}  // namespace quorin::ui
