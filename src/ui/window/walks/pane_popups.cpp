/*
 * Closes pane pop-ups and records each pane's plain folder tab. std::exchange reads and clears an
 * open flag in one step, so closing twice returns false the second time.
 */
#include "ui/window/walks/pane_popups.h"

#include <utility>

#include "ui/views/file_view/pane_walk.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

bool close_pane_popups(Pane& pane) {
  bool closed = false;
  for (ToolbarMenu* menu : {&pane.sort_menu, &pane.group_menu, &pane.variant_menu}) {
    closed |= std::exchange(menu->open, false);
  }
  closed |= std::exchange(pane.view_options.open, false);
  if (std::exchange(pane.history_open, false)) {
    pane.history_highlight.reset();
    pane.history_scroll = 0;
    closed = true;
  }
  return closed;
}

bool close_other_pane_popups(PaneNode& root, std::uint32_t except) {
  bool closed = false;
  walk_panes(root, [&](Pane& pane) {
    if (pane.id != except) closed |= close_pane_popups(pane);
  });
  return closed;
}

void remember_plain_tab(PaneNode& root) {
  walk_panes(root, [](Pane& pane) {
    const Tab& tab = active_tab(pane);
    // When another sort of tab is active, the id remembered earlier stays in place.
    if (is_plain_folder_tab(tab)) pane.last_folder_tab = tab.tab_id;
  });
}

}  // namespace quorin::ui
