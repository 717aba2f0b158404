/*
 * Brings a location or an item to the front through the window's panes, by activating a tab that
 * already shows the location, opening a new active tab for it, or revealing the item in the
 * focused tab.
 */
#include "ui/window/actions/external_open.h"

#include "ui/chrome/tabs/activate_tab.h"
#include "ui/chrome/tabs/find_tab_showing.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/reveal_item_in_focused_tab.h"

namespace quorin::ui {

bool activate_tab_showing(UiState& ui, std::string_view location, float logical_width, float logical_height) {
  const auto place = find_tab_showing(ui.pane_root, ui.focused_pane_id, location, logical_width, logical_height);
  if (!place) return false;
  activate_tab(window_panes(ui), place->pane_id, place->tab_index);
  return true;
}

void open_in_new_active_tab(UiState& ui, const TabContext& ctx, std::string_view location) {
  open_new_tab_activated(window_panes(ui), ctx, location);
  // The visit is recorded here for the new tab; activate_tab_showing makes no such call itself.
  record_tab_visit(location);
}

void reveal_in_focused_tab(UiState& ui, const TabContext& ctx, std::string_view item_path) {
  reveal_item_in_focused_tab(window_panes(ui), ctx, item_path);
}

}  // namespace quorin::ui
