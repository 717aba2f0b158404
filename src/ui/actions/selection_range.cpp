/*
 * Extends a tab's selection to the cursor row, first replacing an anchor that is missing or no
 * longer shown.
 */
#include "ui/actions/selection_range.h"

namespace quorin::ui {

bool select_range_to_cursor(fs::FileTab& tab, const fs::TabContext& ctx) {
  const auto to = cursor_row(tab);
  if (!to) return false;
  if (!tab.range_anchor || !has_row_named(tab, *tab.range_anchor)) tab.range_anchor = tab.cursor;
  // A full copy, so a range that selects the same items again reports false.
  const auto before = tab.selection;
  fs::extend_range_to(tab, ctx, *to);
  return tab.selection != before;
}

}  // namespace quorin::ui
