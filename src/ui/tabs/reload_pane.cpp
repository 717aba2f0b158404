/*
 * Lists a pane's active tab again in place, then requests folder sizes for just the entries that
 * the refresh handed back.
 */
#include "ui/tabs/reload_pane.h"

#include <vector>

#include "fs/locations/location.h"
#include "fs/tabs/refresh_in_place.h"
#include "ui/panes/pane.h"
#include "ui/panes/pane_tree.h"
#include "ui/tabs/folder_sizes.h"
#include "ui/ui_state.h"

namespace quorin::ui {

void reload_pane(UiState& ui, std::uint32_t pane_id, const fs::TabContext& ctx) {
  // Searches the tree under pane_root only, so a pane held outside it is not found and nothing
  // happens.
  Pane* pane = find_pane(ui.pane_root, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return;
  fs::FileTab& tab = active_tab(*pane);
  if (!fs::is_plain_folder_tab(tab) || fs::is_welcome_location(tab.location)) return;
  const std::vector<std::size_t> uncounted = fs::refresh_in_place(tab, ctx);
  if (!uncounted.empty()) apply_folder_sizes(ui, pane_id, pane->active, uncounted, ctx);
}

void reload_focused_pane(UiState& ui, const fs::TabContext& ctx) { reload_pane(ui, ui.focused_pane_id, ctx); }

}  // namespace quorin::ui
