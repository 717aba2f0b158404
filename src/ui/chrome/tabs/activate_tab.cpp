/*
 * Switches a pane's active tab and the window's focus together, after checking pane and index.
 */
#include "ui/chrome/tabs/activate_tab.h"

#include "ui/views/file_view/pane.h"

namespace quorin::ui {

bool activate_tab(const WindowPanes& panes, std::uint32_t pane_id, std::size_t tab_index) {
  Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || tab_index >= pane->tabs.size()) return false;
  // Worked out before both values are overwritten. Choosing the active tab again returns false but
  // still asks for it to be revealed.
  const bool changed = pane->active != tab_index || panes.focused_pane_id != pane_id;
  pane->active = tab_index;
  pane->reveal_tab = tab_index;
  panes.focused_pane_id = pane_id;
  return changed;
}

}  // namespace quorin::ui
