#pragma once

#include <cstddef>
#include <optional>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// A press on the panel tab of section `section` arms its drag while the
// filter is blank (a search shows no sections to drop among); false when
// nothing was armed, and the press is then the tab's click.
bool arm_panel_tab_drag(Sidebar& s, const SidebarFrame& f, std::size_t section, float x, float y);

// A move while a panel tab is pressed: past 5 px the section is dragged and
// the slot it would dock at follows the pointer. None when no panel tab is
// pressed, else whether to redraw.
std::optional<bool> panel_tab_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y);

// One frame of the panel tabs sliding aside while a tab is dragged: over a
// panel's strip its tabs open a gap of the dragged tab's width where it
// would land, elsewhere they close up over its place; each tab eases
// towards its place (time constant 0.06 s over the frame time `dt`; at
// once with `animate` off). True while a tab moves.
bool slide_panel_tabs(Sidebar& s, const SidebarFrame& f, float dt, bool animate);

}  // namespace quorin::ui
