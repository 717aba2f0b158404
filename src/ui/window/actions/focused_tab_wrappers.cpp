/*
 * Applies selection commands to the active tab of the pane that has the focus, and passes on
 * whether the selection changed.
 */
#include "ui/window/actions/focused_tab_wrappers.h"

#include "fs/tabs/selection.h"
#include "ui/window/actions/selection_edits.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

bool select_all_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx) {
  Tab& tab = active_tab(focused_pane(panes));
  // Only the count is compared: 3 rows selected before and 10 after gives true, 10 and 10 gives
  // false.
  const std::size_t before = tab.selection.size();
  fs::select_all_rows(tab, ctx);
  return tab.selection.size() != before;
}

bool invert_selection_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx) {
  return invert_selection(active_tab(focused_pane(panes)), ctx);
}

bool toggle_cursor_selection(const WindowPanes& panes, const ui::TabContext& ctx) {
  return toggle_cursor_selection(active_tab(focused_pane(panes)), ctx);
}

}  // namespace quorin::ui
