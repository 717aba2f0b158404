/*
 * Chooses the column sets a window shows and carries changes to its panes. Reads and writes both
 * prefer the window's own copy to the global book, so the two never mix. Each pane's set depends
 * on its active tab's location.
 */
#include "ui/details/window_column_sets.h"

#include <utility>

#include "store/settings/settings_signals.h"
#include "ui/details/column_motion.h"
#include "ui/panes/pane.h"
#include "ui/panes/pane_tree.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

bool apply_in(PaneNode& node, const UiState& ui) {
  if (Pane* pane = node.leaf()) return apply_window_column_set(ui, *pane);
  if (PaneSplit* split = node.split()) {
    const bool first = apply_in(*split->first, ui);
    // The second half stands before the `||` so that a change in the first half cannot
    // short-circuit it and leave those panes with old columns.
    return apply_in(*split->second, ui) || first;
  }
  return false;
}

}  // namespace

store::ColumnSet window_column_set(const UiState& ui, bool this_pc) {
  const std::size_t variant = this_pc ? store::kThisPcColumns : store::kFolderColumns;
  if (ui.window_columns) return ui.window_columns->entries[variant];
  return store::columns_book_read()->entries[variant];
}

bool set_column_set(UiState& ui, std::uint8_t variant, store::ColumnSet set) {
  bool changed = false;
  if (ui.window_columns) {
    changed = store::book_set_entry(*ui.window_columns, variant, std::move(set));
  } else {
    changed = store::book_set_entry(*store::columns_book_write(), variant, std::move(set));
    // Only a change to the global book marks the settings; the window's own copy does not.
    if (changed) store::mark_settings_changed();
  }
  if (changed) apply_columns_to_panes(ui);
  return changed;
}

void use_window_column_sets(UiState& ui, store::ColumnsBook sets) {
  ui.window_columns = std::move(sets);
  apply_columns_to_panes(ui);
}

std::optional<store::ColumnsBook> window_column_sets(const UiState& ui) { return ui.window_columns; }

bool apply_window_column_set(const UiState& ui, Pane& pane) {
  // A pane without tabs takes the folder set, and active_tab is not called for it.
  const bool this_pc = !pane.tabs.empty() && active_tab(pane).location.empty();
  store::ColumnSet set = window_column_set(ui, this_pc);
  // An equal set returns early, so the pane is touched only on a real change.
  if (set == pane.columns) return false;
  change_pane_column_set(pane, std::move(set));
  return true;
}

bool apply_columns_to_panes(UiState& ui) { return apply_in(ui.pane_root, ui); }

}  // namespace quorin::ui
