#include "ui/tabs/pane_reloads.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "fs/locations/location.h"
#include "fs/locations/volume_kind.h"
#include "fs/tabs/refresh_in_place.h"
#include "fs/tabs/tab_title.h"
#include "ui/panes/pane_tree.h"
#include "ui/panes/pane_walk.h"
#include "ui/tabs/folder_sizes.h"
#include "ui/ui_state.h"
#include "ui/walks/pane_finders.h"
#include "ui/walks/tab_changes.h"

namespace quorin::ui {

namespace {

// A tab that shows a real folder which is no longer there (a file in its
// place counts as gone).
bool shows_vanished_folder(const fs::FileTab& tab) {
  if (!fs::is_folder_tab(tab) || tab.listing_status != 0) return false;
  if (!fs::is_absolute_real_path(tab.location) || fs::is_network_path(tab.location)) return false;
  std::error_code error;
  return !std::filesystem::is_directory(tab.location, error);
}

// Lists a tab's folder again where it stands, keeping the user's place, and
// gives the entries whose folder sizes must be counted again. A tab that
// lists nothing (a preview, a terminal, the start page) is left as it is.
std::vector<std::size_t> refresh_tab_in_place(fs::FileTab& tab, const fs::TabContext& ctx) {
  if (!fs::is_plain_folder_tab(tab) || fs::is_welcome_location(tab.location)) return {};
  return fs::refresh_in_place(tab, ctx);
}

}  // namespace

void reload_pane(UiState& ui, std::uint32_t pane_id, const fs::TabContext& ctx) {
  // The folder picker's pane counts: its refresh item reloads it.
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr) return;
  const std::vector<std::size_t> resize = refresh_tab_in_place(active_tab(*pane), ctx);
  if (!resize.empty()) apply_folder_sizes_in_pane(ui, pane_id, resize, ctx);
}

void reload_focused_pane(UiState& ui, const fs::TabContext& ctx) { reload_pane(ui, ui.focused_pane_id, ctx); }

void reload_all_panes(UiState& ui, const fs::TabContext& ctx) {
  std::vector<std::uint32_t> ids;
  collect_pane_ids_into(ui.pane_root, ids);
  for (const std::uint32_t id : ids) reload_pane(ui, id, ctx);
}

bool reload_panes_showing(UiState& ui, std::span<const std::string> folders, const fs::TabContext& ctx) {
  std::vector<std::uint32_t> ids;
  walk_panes(ui.pane_root, [&](Pane& pane) {
    if (!pane.tabs.empty() && std::ranges::find(folders, active_tab(pane).location) != folders.end()) {
      ids.push_back(pane.id);
    }
  });
  for (const std::uint32_t id : ids) reload_pane(ui, id, ctx);
  return !ids.empty();
}

bool refresh_vanished_folders(UiState& ui, const fs::TabContext& ctx) {
  bool refreshed = false;
  walk_panes(ui.pane_root, [&](Pane& pane) {
    std::vector<std::size_t> gone;
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      if (shows_vanished_folder(pane.tabs[i])) gone.push_back(i);
    }
    for (const std::size_t i : gone) {
      if (i >= pane.tabs.size()) continue;
      refresh_tab_in_place(pane.tabs[i], ctx);
      refreshed = true;
    }
  });
  return refreshed;
}

void refresh_virtual_location_tabs(UiState& ui, const fs::TabContext& ctx) {
  walk_panes(ui.pane_root, [&](Pane& pane) {
    for (fs::FileTab& tab : pane.tabs) {
      if (!fs::is_virtual_location(tab.location)) continue;
      if (!fs::is_plain_folder_tab(tab) || fs::is_welcome_location(tab.location)) continue;
      fs::refresh_in_place(tab, ctx);
      fs::update_tab_title(tab, ctx);
    }
  });
}

void restart_all_listings(UiState& ui, const fs::TabContext& ctx) {
  restart_all_listings_walk(ui.pane_root, ctx);
  request_focused_folder_sizes(ui, ctx);
}

void rebuild_all_views(UiState& ui, const fs::TabContext& ctx) { rebuild_all_views_walk(ui.pane_root, ctx); }

}  // namespace quorin::ui
