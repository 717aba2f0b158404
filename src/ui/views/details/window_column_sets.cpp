/*
 * Picks the column set a pane should show and brings panes in line with it. A change is written to
 * the window's own book or else the global one, then the pane tree is walked and each leaf
 * compares its set with the chosen one, so panes that already match are left alone.
 */
#include "ui/views/details/window_column_sets.h"

#include <utility>

#include "store/settings/settings_signals.h"
#include "ui/views/details/column_motion.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

store::ColumnSet window_column_set(const std::optional<store::ColumnsBook>& own, bool this_pc) {
  const std::size_t variant = this_pc ? store::kThisPcColumns : store::kFolderColumns;
  if (own) return own->entries[variant];
  return store::columns_book_read()->entries[variant];
}

bool set_column_set(const WindowColumnSets& sets, std::uint8_t variant, store::ColumnSet set) {
  bool changed = false;
  if (sets.own) {
    changed = store::book_set_entry(*sets.own, variant, std::move(set));
  } else {
    changed = store::book_set_entry(*store::columns_book_write(), variant, std::move(set));
    if (changed) store::mark_settings_changed();
  }
  if (changed) apply_columns_to_panes(sets.own, sets.panes);
  return changed;
}

void use_window_column_sets(const WindowColumnSets& sets, store::ColumnsBook book) {
  sets.own = std::move(book);
  apply_columns_to_panes(sets.own, sets.panes);
}

bool apply_window_column_set(const std::optional<store::ColumnsBook>& own, Pane& pane) {
  // An empty location stands for This PC. A pane without tabs counts as showing folders, and the
  // check order keeps active_tab from being asked on it.
  const bool this_pc = !pane.tabs.empty() && active_tab(pane).location.empty();
  store::ColumnSet set = window_column_set(own, this_pc);
  if (set == pane.columns) return false;
  change_pane_column_set(pane, std::move(set));
  return true;
}

bool apply_columns_to_panes(const std::optional<store::ColumnsBook>& own, PaneNode& panes) {
  if (Pane* pane = panes.leaf()) return apply_window_column_set(own, *pane);
  if (PaneSplit* split = panes.split()) {
    const bool first = apply_columns_to_panes(own, *split->first);
    // The call stands before the || so that the second half is visited even when the first one
    // changed.
    return apply_columns_to_panes(own, *split->second) || first;
  }
  return false;
}

}  // namespace quorin::ui
