#pragma once

#include <cstddef>
#include <optional>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// A press on entry `entry` of the open tag, Layouts row or bookmark folder
// menu arms its drag; false for the Layouts section menu, which keeps its
// order, and for an entry it does not have.
bool arm_menu_row_drag(Sidebar& s, const SidebarFrame& f, std::size_t entry, float x, float y);

// A move while a menu row is pressed: within 4 px of the press nothing
// starts; with `menu_drag_lock` on the drag never starts and the move is
// left to the hover (none). Started, the target is the row slot under the
// pointer. None when no menu row is pressed, else whether to redraw.
std::optional<bool> menu_row_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y);

// Moves entry `from` of the open menu to `to` (clamped to its entries) and
// keeps the new order as the user's order of that menu; true when it moved.
bool move_menu_row(Sidebar& s, std::size_t from, std::size_t to);

}  // namespace quorin::ui
