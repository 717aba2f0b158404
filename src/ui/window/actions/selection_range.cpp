/*
 * Grows a tab's selected range to its cursor item, settling the anchor first so that the extension
 * starts from a listed item.
 */
#include "ui/window/actions/selection_range.h"
#include "ui/views/file_view/tab_cursor.h"
#include "ui/views/file_view/tab_context.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorin::ui {

bool select_range_to_cursor(Tab& tab, const ui::TabContext& ctx) {
  const auto to = ui::focused_item_index(tab);
  if (!to) return false;
  const std::vector<std::string> items = fs::items_in_view_order(tab);
  if (*to >= items.size()) return false;
  if (!tab.range_anchor || std::find(items.begin(), items.end(), *tab.range_anchor) == items.end()) {
    tab.range_anchor = items[*to];
  }
  // A new anchor alone is no change: the result compares only the selection.
  const auto before = tab.selection;
  fs::extend_range_to(tab, ctx, *to);
  return tab.selection != before;
}

}  // namespace quorin::ui
