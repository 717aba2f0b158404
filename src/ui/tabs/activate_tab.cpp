/*
 * Makes one tab of a pane the active one and gives that pane the focus.
 */
#include "ui/tabs/activate_tab.h"

#include "ui/panes/pane.h"

namespace quorin::ui {

bool activate_tab(UiState& ui, std::uint32_t pane_id, std::size_t tab_index) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || tab_index >= pane->tabs.size()) return false;
  // Compared before the writes below; choosing the active tab of the focused pane again gives
  // false, yet still sets reveal_tab.
  const bool changed = pane->active != tab_index || ui.focused_pane_id != pane_id;
  pane->active = tab_index;
  pane->reveal_tab = tab_index;
  ui.focused_pane_id = pane_id;
  return changed;
}

}  // namespace quorin::ui
