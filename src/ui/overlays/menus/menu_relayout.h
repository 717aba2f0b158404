#pragma once

#include <vector>

#include "text/font_context.h"
#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

// Shapes every item of a menu tree again with the current fonts: each label
// on one line, each shortcut text in its narrow slot, then the item's
// submenu.
void relayout_menu_tree(std::vector<MenuItem>& items, text::FontContext& fonts);

// The whole menu after a change of font, size or language: its items, its
// fixed texts, its title, its search field and the search hint. Its sizes
// follow its labels, which are measured when it is drawn.
void relayout_context_menu(ContextMenu& menu, text::FontContext& fonts);

}  // namespace quorin::ui
