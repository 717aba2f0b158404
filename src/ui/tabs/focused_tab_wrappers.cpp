/*
 * Applies selection commands to the active tab of the focused pane, looked up afresh on each call.
 * The calls that take a tab resolve to overloads on fs::FileTab.
 */
#include "ui/tabs/focused_tab_wrappers.h"

#include "fs/tabs/selection.h"
#include "ui/actions/selection_edits.h"
#include "ui/panes/pane.h"

namespace quorin::ui {

bool select_all_in_focused_pane(UiState& ui, const fs::TabContext& ctx) {
  fs::FileTab& tab = active_tab(focused_pane(ui));
  const std::size_t before = tab.selection.size();
  fs::select_all_rows(tab, ctx);
  // Change is judged by the count alone, so a tab whose rows were all selected already gives
  // false.
  return tab.selection.size() != before;
}

bool invert_selection_in_focused_pane(UiState& ui, const fs::TabContext& ctx) {
  return invert_selection(active_tab(focused_pane(ui)), ctx);
}

bool toggle_cursor_selection(UiState& ui, const fs::TabContext& ctx) {
  return toggle_cursor_selection(active_tab(focused_pane(ui)), ctx);
}

std::vector<std::string> selected_names_in_focused_pane(const UiState& ui) {
  return action_targets(active_tab(focused_pane_ro(ui)));
}

}  // namespace quorin::ui
