#pragma once

#include <cstdint>
#include <utility>

#include "ui/kit/geometry/pane_area.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/geometry/cursor_move_geometry.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// The window's panes laid out for a logical window size.
PaneLayout layout_pane_area(const UiState& ui, float logical_width, float logical_height);

// The details list of a pane laid out at `r`: where its first row starts
// (at scroll 0) and where the list ends, as the details painter places them.
struct DetailsListArea {
  float rows_top = 0;
  float bottom = 0;
};
DetailsListArea details_list_area(const Pane& pane, const Rect& r);

// Height left for rows in the focused pane: its height less the toolbar,
// the header rows and paddings; never below 0 (0 when the pane is not laid
// out). Page-wise cursor moves go by it.
float focused_list_height(const UiState& ui, float logical_width, float logical_height);

// The window's panes and size in logical pixels, for a surface of that
// physical size.
PaneArea pane_area_at(const UiState& ui, SurfaceSize surface);

// The same for the window as its host has it now: its logical size (as
// menus are laid out in), its panes and size, its pane layout, and the
// height left for rows in its focused pane.
std::pair<int, int> logical_window_size(const WindowContext& w);
PaneArea window_pane_area(const WindowContext& w);
PaneLayout window_pane_layout(const WindowContext& w);
float window_focused_list_height(const WindowContext& w);
// Where the focused pane's view lies and how many rows a page move goes,
// for the keyboard's cursor moves.
CursorMoveGeometry cursor_move_geometry(const WindowContext& w);

}  // namespace quorin::ui
