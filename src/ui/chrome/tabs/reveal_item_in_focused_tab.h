#pragma once

#include <string_view>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// Selects the item in the focused pane's active tab and gives it the
// cursor, scrolled into view. A tab that has no row for the item is listed
// again in place first (the item may be newer than the listing); a tab
// still listing in the background keeps the path and selects it when the
// listing lands. An item the folder does not show stays unselected.
void reveal_item_in_focused_tab(const WindowPanes& panes, const ui::TabContext& ctx, std::string_view item_path);

// The selection step of the reveal: when a row shows the path, it becomes
// the only selected item and the cursor, with no range, and a pulse rings
// it. False, and nothing
// changes, when no row shows it.
bool select_revealed_item(Tab& tab, const ui::TabContext& ctx, std::string_view item_path);

}  // namespace quorin::ui
