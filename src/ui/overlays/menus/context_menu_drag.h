#pragma once

// Pressing a root row of a customisable menu and dragging it to a new
// place: a press within 4 px of its point is a click, further it becomes a
// drag (unless dragging is locked), and the release saves the new order.

#include <cstddef>
#include <vector>

#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

struct MenuViewport;

// Whether a press on root item `item` is kept for a click or a drag: the
// menu has a kind, nothing is searched, it is not loading and its root
// panel is not scrolled.
bool menu_row_press_allowed(const ContextMenu& menu);
// Records the press on root item `item` at (x, y); while it is held the
// menu's last pointer position stays at the press point.
void begin_menu_row_press(ContextMenu& menu, std::size_t item, float x, float y);

// A move while a row is pressed. Returns true when the move belongs to the
// press (within 4 px, or dragging); false when it is an ordinary hover
// (the press was dropped because dragging is locked). `changed` says
// whether something is to be drawn again.
bool menu_row_press_moved(ContextMenu& menu, const MenuViewport& view, float x, float y, bool& changed);

// The release of a drag: the rows take the new order, which is saved for
// the menu's kind, and the dragged item becomes the highlight.
void finish_menu_row_drag(ContextMenu& menu);
// Escape: a press is forgotten; a drag ends without reordering and the
// dragged row glides back to its place.
void cancel_menu_row_press(ContextMenu& menu);

// One frame of the rows sliding to their places (with the dragged row's
// tentative move applied); drops the motion once everything has landed
// and no drag is in progress. Whether anything is still moving.
bool step_menu_row_motion(ContextMenu& menu, float step);

}  // namespace quorin::ui
