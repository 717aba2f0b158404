#pragma once

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Lays a pane's detail columns out again for the width of its list when
// that moved by half a pixel or more since the last layout, or when the
// name column was never laid out. True when it did.
bool refit_detail_columns(Pane& pane, float list_width);

// Every laid-out pane stores its width, takes the window's column set for
// what its active tab shows, and refits its detail columns to its list;
// nothing while a column edge is being dragged, which sets the widths
// itself. True when a pane took a new set, whose columns then move.
bool refit_pane_columns(UiState& ui, const PaneLayout& layout);

}  // namespace quorin::ui
