#pragma once

#include <cstddef>
#include <optional>

#include "fs/tabs/tab_context.h"
#include "ui/panes/pane_area.h"
#include "ui/sidebar/sidebar.h"
#include "ui/sidebar/sidebar_geometry.h"

namespace quorin::ui {

struct UiState;

// A press on the panel tab of section `section` arms its drag while the
// filter is blank (a search shows no sections to drop among); false when
// nothing was armed, and the press is then the tab's click.
bool arm_panel_tab_drag(Sidebar& s, const SidebarFrame& f, std::size_t section, float x, float y);

// A move while a panel tab is pressed: past 5 px the section is dragged and
// the slot it would dock at follows the pointer. None when no panel tab is
// pressed, else whether to redraw.
std::optional<bool> panel_tab_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y);

// The release of a started panel-tab drag at the pointer. Over the
// sidebar the section docks at the slot under the pointer, or keeps its
// panel when there is none. Over the panes it becomes a tab of the pane
// under the pointer, placed like a dropped tab (into the strip, beside the
// pane as a new split, or onto a divider's row or column); a start page
// shown alone gives way to it, the receiving pane takes the focus, and the
// section leaves this window's sidebar while a tab shows it. Changes of
// the panels are kept with the session. True when anything changed.
bool drop_dragged_panel_tab(UiState& ui, const fs::TabContext& ctx, const PaneArea& area);

// Ends a panel-tab drag without effect: the panels never change before the
// drop (the new order is only previewed), so they stay as they were at the
// press; the label beside the pointer goes. True when a press or drag was
// under way.
bool abandon_panel_tab_drag(UiState& ui);

// While a dragged panel tab is over the panes its section's title follows
// the pointer as the drag label; over the sidebar (where the tab marker
// shows it) the label goes. True when the label changed.
bool follow_panel_tab_over_panes(UiState& ui, const fs::TabContext& ctx, const PaneArea& area);

// One frame of the panel tabs sliding aside while a tab is dragged: over a
// panel's strip its tabs open a gap of the dragged tab's width where it
// would land, elsewhere they close up over its place; each tab eases
// towards its place (time constant 0.06 s over the frame time `dt`; at
// once with `animate` off). True while a tab moves.
bool slide_panel_tabs(Sidebar& s, const SidebarFrame& f, float dt, bool animate);

// A section a tab of the window shows is not in the window's sidebar: the
// sections hidden here become those the tabs show, so one let go on a pane
// leaves the sidebar, one restored in a tab with the session stays out of
// it, and one whose last tab closed or went to another window comes back.
// True when that changed anything.
bool sync_sections_shown_in_tabs(UiState& ui);

}  // namespace quorin::ui
