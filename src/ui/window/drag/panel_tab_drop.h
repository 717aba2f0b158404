#pragma once

#include <span>

#include "ui/chrome/sidebar/hosted_panels.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

struct UiState;

// The release of a started panel-tab drag at the pointer. Over the
// sidebar the section docks at the slot under the pointer, or keeps its
// panel when there is none. Over the panes it becomes a tab of the pane
// under the pointer, placed like a dropped tab (into the strip, beside the
// pane as a new split, or onto a divider's row or column); a start page
// shown alone gives way to it, the receiving pane takes the focus, and the
// section leaves this window's sidebar while a tab shows it. Changes of
// the panels are kept with the session. True when anything changed.
bool drop_dragged_panel_tab(UiState& ui, const ui::TabContext& ctx, const PaneArea& area);

// Ends a panel-tab drag without effect: the panels never change before the
// drop (the new order is only previewed), so they stay as they were at the
// press; the label beside the pointer goes. True when a press or drag was
// under way.
bool abandon_panel_tab_drag(UiState& ui);

// While a dragged panel tab is over the panes its section's title follows
// the pointer as the drag label; over the sidebar (where the tab marker
// shows it) the label goes. True when the label changed.
bool follow_panel_tab_over_panes(UiState& ui, const ui::TabContext& ctx, const PaneArea& area);

// A section a tab of the window shows is not in the window's sidebar: the
// sections hidden here become those the tabs show, so one let go on a pane
// leaves the sidebar, one restored in a tab with the session stays out of
// it, and one whose last tab closed or went to another window comes back.
// A tab group of `groups` (those on screen) whose active tab shows a
// section draws it below its tab strip, the first group for each section.
HostedChange collect_window_hosted_panels(UiState& ui, std::span<const PaneRect> groups);

}  // namespace quorin::ui
