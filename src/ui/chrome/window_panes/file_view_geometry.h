#pragma once

#include "ui/views/file_view/pane_layout.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

struct Pane;

// The height of a details list below its column header in a pane of the
// given height: what the painter gives the rows.
float details_rows_height(const Pane& pane, float pane_height);

// Settles the scroll of every shown details list: a tab that asked to
// bring its cursor into view scrolls just enough for the cursor row to show
// whole (below the pinned group header of a grouped list), and every
// scroll stays within the content: at most the content height less the
// rows' height, at least 0, so a listing that shrank or a group that folded
// never leaves the list scrolled past its end.
void settle_file_view_scrolls(const WindowPanes& panes, const PaneLayout& layout);

}  // namespace quorin::ui
