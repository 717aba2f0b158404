#pragma once

#include <span>
#include <vector>

#include "ui/overlays/menus/context_menu.h"
#include "ui/overlays/menus/shell_menu_types.h"

namespace quorin::ui {

// The menu rows of a worker's system items: each keeps its text, tooltip,
// enabled state and default mark (drawn emphasised), has no id, and carries
// its action index in `system_action`. Open With carries no action of its
// own: the file menu turns it into the parent of its lists.
std::vector<MenuItem> system_items_to_menu_items(text::FontContext& fonts, std::span<const SystemItem> items);

}  // namespace quorin::ui
