#include "ui/chrome/tabs/pane_reloads.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "fs/locations/location.h"
#include "i18n/text_lookup.h"
#include "ui/views/file_view/tab_note.h"
#include "fs/locations/volume_kind.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/navigation.h"
#include "ui/views/file_view/tab_labels.h"
#include "fs/tabs/refresh_in_place.h"
#include "fs/tabs/tab_title.h"
#include "ui/views/file_view/tab_title.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/chrome/window_panes/window_panes.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// A tab that shows a real folder which is no longer there (a file in its
// place counts as gone).
bool shows_vanished_folder(const Tab& tab) {
  if (!fs::is_folder_tab(tab) || tab.listing_status != 0) return false;
  if (!fs::is_absolute_real_path(tab.location) || fs::is_network_path(tab.location)) return false;
  std::error_code error;
  return !std::filesystem::is_directory(tab.location, error);
}

// Lists a tab's folder again where it stands, keeping the user's place, and
// gives the entries whose folder sizes must be counted again. A tab that
// lists nothing (a preview, a terminal, the start page) is left as it is.
std::vector<std::size_t> refresh_tab_in_place(Tab& tab, const ui::TabContext& ctx) {
  if (!is_plain_folder_tab(tab) || fs::is_welcome_location(tab.location)) return {};
  return ui::refresh_in_place(tab, ctx);
}

}  // namespace

void reload_pane(const WindowPanes& panes, std::uint32_t pane_id, const ui::TabContext& ctx) {
  // The folder picker's pane counts: its refresh item reloads it.
  Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return;
  reload_tab(panes, pane_id, pane->active, ctx);
}

void reload_tab(const WindowPanes& panes, std::uint32_t pane_id, std::size_t tab_index, const ui::TabContext& ctx) {
  Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || tab_index >= pane->tabs.size()) return;
  const std::vector<std::size_t> resize = refresh_tab_in_place(pane->tabs[tab_index], ctx);
  if (!resize.empty()) apply_folder_sizes(panes, pane_id, tab_index, resize, ctx);
}

void reload_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx) {
  reload_pane(panes, panes.focused_pane_id, ctx);
}

void reload_all_panes(const WindowPanes& panes, const ui::TabContext& ctx) {
  std::vector<std::uint32_t> ids;
  collect_pane_ids(panes.root, ids);
  for (const std::uint32_t id : ids) reload_pane(panes, id, ctx);
}

bool reload_panes_showing(const WindowPanes& panes, std::span<const std::string> folders, const ui::TabContext& ctx) {
  std::vector<std::uint32_t> ids;
  walk_panes(panes.root, [&](Pane& pane) {
    if (!pane.tabs.empty() && std::ranges::find(folders, active_tab(pane).location) != folders.end()) {
      ids.push_back(pane.id);
    }
  });
  for (const std::uint32_t id : ids) reload_pane(panes, id, ctx);
  return !ids.empty();
}

bool refresh_vanished_folders(const WindowPanes& panes, const ui::TabContext& ctx) {
  bool refreshed = false;
  walk_panes(panes.root, [&](Pane& pane) {
    std::vector<std::size_t> gone;
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      if (shows_vanished_folder(pane.tabs[i])) gone.push_back(i);
    }
    for (const std::size_t i : gone) {
      if (i >= pane.tabs.size()) continue;
      refresh_tab_in_place(pane.tabs[i], ctx);
      // A tab in the background tells what happened when the user comes
      // by: its dot, and the note under it while the pointer rests there.
      if (i != pane.active) deliver_tab_note(pane.tabs[i].notes, std::string(i18n::tr(i18n::TextId::tab_missing_dir)));
      refreshed = true;
    }
  });
  return refreshed;
}

void refresh_virtual_location_tabs(const WindowPanes& panes, const ui::TabContext& ctx) {
  walk_panes(panes.root, [&](Pane& pane) {
    for (Tab& tab : pane.tabs) {
      if (!fs::is_virtual_location(tab.location)) continue;
      if (!is_plain_folder_tab(tab) || fs::is_welcome_location(tab.location)) continue;
      ui::refresh_in_place(tab, ctx);
      update_tab_title(tab, ctx);
    }
  });
}

void restart_all_listings(const WindowPanes& panes, const ui::TabContext& ctx) {
  walk_tabs(panes.root, [&](Tab& tab) {
    if (fs::is_folder_tab(tab)) ui::restart_listing(tab, ctx);
  });
  request_focused_folder_sizes(panes, ctx);
}

void rebuild_all_views(const WindowPanes& panes, const ui::TabContext& ctx) {
  walk_tabs(panes.root, [&](Tab& tab) {
    fs::rebuild_view(tab);
    ui::update_count_labels(tab, ctx);
  });
}

}  // namespace quorin::ui
