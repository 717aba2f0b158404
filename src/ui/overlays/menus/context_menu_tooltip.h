#pragma once

#include <optional>

#include "ui/kit/overlay/tooltip_content.h"
#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

// The tooltip of the menu item under (x, y) when the item carries one
// (why it is disabled, what it needs): one line per line of its text,
// anchored on the item's row.
std::optional<TooltipContent> context_menu_tooltip(const ContextMenu& menu, int window_width, int window_height,
                                                   float x, float y);

// "Target: {name}" with the file name of the one item the menu was opened
// for, while the pointer is on an entry that acts on that item (opening,
// renaming, hiding, tagging, extracting it, the desktop's actions on it),
// anchored on the entry's row; none for a menu of several items or none.
std::optional<TooltipContent> context_menu_target_line(const ContextMenu& menu, int window_width,
                                                       int window_height, float x, float y);

}  // namespace quorin::ui
