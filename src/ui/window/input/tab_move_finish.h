#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/window/input/pane_press.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The release of a tab drag that started, at the stored pointer position:
//   - outside the window, or over another window of the program: the tab
//     leaves its pane with its sub-folder loads cancelled and waits in the
//     window's pending tab transfer;
//   - on a pane's tab strip: it moves to the slot under the pointer;
//   - on a split divider: it becomes a new pane in that divider's row or
//     column, which is evened out;
//   - over a pane (with more than one pane, or more than one tab): an edge
//     band (30 %, top and bottom first) splits that pane with the tab in a
//     new pane on that side; the middle of its own pane activates it, the
//     middle of another pane (or a gap, for the focused pane) appends it
//     there.
// A pane its last tab left is removed (the root gets a start page). True:
// a started drag always repaints.
bool finish_tab_move(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, const capture::TabMove& move);

}  // namespace quorin::ui
