#pragma once

#include <cstddef>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// The scroll value a panel's bar of `axis` moves: the search hits' while
// the panel lists them, else its shown section's; none for a horizontal bar
// of a panel without a section.
float* sidebar_scroll_value(Sidebar& s, const SidebarFrame& f, std::size_t panel, ScrollbarAxis axis);

// A press on a panel's scrollbar (`axis` as the hit names it): when the
// panel shows that bar, its thumb is held by the pointer's offset into it,
// or by its middle when the press lies on the track, and follows the
// pointer at once. True when the drag was armed.
bool arm_sidebar_scrollbar(Sidebar& s, const SidebarFrame& f, std::size_t panel, ScrollbarAxis axis, float x,
                           float y);

// The held thumb follows the pointer: the scroll becomes the thumb's place
// along its track times the panel's overflow. True when the scroll moved
// by more than 0.01 px.
bool sidebar_scrollbar_drag(Sidebar& s, const SidebarFrame& f, float x, float y);

}  // namespace quorin::ui
