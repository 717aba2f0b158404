#pragma once

#include <cstddef>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// A wheel step on a panel's content. It goes sideways when it leans
// sideways (|dx| > |dy|, or any dy while the wheel's chord asks for
// sideways scrolling: `sideways`) and the rows are wider than the panel;
// otherwise it goes down the search results the panel lists, else its
// section, for a negative dy. True when a scroll moved.
bool scroll_panel_by_wheel(Sidebar& s, const SidebarFrame& f, std::size_t panel, bool sideways, float dx, float dy);

// A wheel step at the window point (x, y) on the sidebar: over a panel's
// header whose tabs are wider than their room the tabs move; elsewhere on
// the panel its content scrolls. True when something moved.
bool sidebar_wheel_at(Sidebar& s, const SidebarFrame& f, float x, float y, bool sideways, float dx, float dy);

}  // namespace quorin::ui
