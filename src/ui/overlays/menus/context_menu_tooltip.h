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

}  // namespace quorin::ui
