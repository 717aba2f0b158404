#pragma once

#include <cstddef>
#include <optional>

#include "ui/sidebar/sidebar.h"
#include "ui/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// A press on the panel tab of section `section` arms its drag while the
// filter is blank (a search shows no sections to drop among); false when
// nothing was armed, and the press is then the tab's click.
bool arm_panel_tab_drag(Sidebar& s, const SidebarFrame& f, std::size_t section, float x, float y);

// A move while a panel tab is pressed: past 5 px the section is dragged and
// the slot it would dock at follows the pointer. None when no panel tab is
// pressed, else whether to redraw.
std::optional<bool> panel_tab_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y);

// The release of a started panel-tab drag: the section docks at the slot
// under the pointer, or keeps its panel when there is none. True when the
// panels changed.
bool drop_dragged_panel_tab(Sidebar& s);

}  // namespace quorin::ui
