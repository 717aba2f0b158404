/*
 * Flips the selected state of the cursor item or of the visible rows, working directly on the
 * tab's selection set.
 */
#include "ui/window/actions/selection_edits.h"

#include <string>

#include "ui/views/file_view/tab_labels.h"
#include "ui/views/file_view/tab_context.h"
#include "fs/tabs/tab_status.h"

namespace quorin::ui {

namespace {

void drop_range(Tab& tab) {
  tab.range_anchor.reset();
  tab.range_end.reset();
}

// Passes changed through, so a caller can refresh the footer and return in one step.
bool relabel_if(bool changed, Tab& tab, const ui::TabContext& ctx) {
  if (changed) fs::update_status_text(tab, ctx);
  return changed;
}

}  // namespace

bool toggle_cursor_selection(Tab& tab, const ui::TabContext& ctx) {
  if (!tab.cursor) return false;
  // A copy of the path, independent of the tab that toggle_item is also given.
  const std::string cursor = *tab.cursor;
  fs::toggle_item(tab, ctx, cursor);
  return true;
}

bool invert_selection(Tab& tab, const ui::TabContext& ctx) {
  bool changed = false;
  for (std::size_t i = 0; i < tab.rows.size(); ++i) {
    auto path = fs::entry_path_at_row(tab, i);
    if (!path) continue;
    // Erasing tells whether the item was selected: 0 means it was not, so it goes in. With rows a
    // and b and only a selected, b ends up selected.
    if (tab.selection.erase(*path) == 0) tab.selection.insert(std::move(*path));
    changed = true;
  }
  // A range extended later starts afresh rather than from an item whose
  // state was just flipped.
  drop_range(tab);
  return relabel_if(changed, tab, ctx);
}

}  // namespace quorin::ui
