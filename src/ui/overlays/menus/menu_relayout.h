#pragma once

#include <vector>

#include "text/font_context.h"
#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

// Shapes every item of a menu tree again with the current fonts: each label
// on one line, each shortcut text in its narrow slot, then the item's
// submenu.
void relayout_menu_tree(std::vector<MenuItem>& items, text::FontContext& fonts);

}  // namespace quorin::ui
