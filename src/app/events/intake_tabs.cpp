/*
 * Walks the tabs of a window and lists folder tabs again after changes on disk. Both ways of
 * relisting go through fs::restart_listing; reload_pane also carries the cursor and selection
 * across, while relist_vanished_tabs does not.
 */
#include "app/events/intake_tabs.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <system_error>
#include <vector>

#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "fs/locations/volume_kind.h"
#include "ui/panes/pane_tree.h"

namespace quorin::app {

void for_each_tab(ui::UiState& ui, const std::function<void(fs::FileTab&)>& visit) {
  // Ids are gathered first and looked up one by one; an id without a pane is skipped.
  std::vector<std::uint32_t> ids;
  ui::collect_pane_ids(ui.pane_root, ids);
  for (const std::uint32_t id : ids) {
    if (ui::Pane* pane = ui::find_pane_cached(ui, id)) {
      for (fs::FileTab& tab : pane->tabs) visit(tab);
    }
  }
}

void reload_pane(ui::UiState& ui, std::uint32_t pane_id, const fs::TabContext& ctx) {
  ui::Pane* pane = ui::find_pane(ui.pane_root, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return;
  fs::FileTab& tab = ui::active_tab(*pane);
  if (!fs::is_folder_tab(tab)) return;
  // Listing again starts from nothing; what the user picked stays picked
  // where it is still listed.
  std::optional<std::string> cursor = std::move(tab.cursor);
  std::set<std::string, std::less<>> selection = std::move(tab.selection);
  fs::restart_listing(tab, ctx);
  if (!cursor && selection.empty()) return;
  // The views point into tab.entries, so the entries must stay unchanged while the set is in use.
  std::unordered_set<std::string_view> paths;
  for (const fs::DirEntry& entry : tab.entries) paths.insert(entry.path);
  auto listed = [&](const std::string& path) { return paths.contains(path); };
  if (cursor && listed(*cursor)) tab.cursor = std::move(cursor);
  // With a and b selected and b no longer listed, a alone is selected again.
  for (const std::string& path : selection) {
    if (listed(path)) tab.selection.insert(path);
  }
}

bool relist_vanished_tabs(ui::UiState& ui, const fs::TabContext& ctx) {
  bool relisted = false;
  for_each_tab(ui, [&](fs::FileTab& tab) {
    // These tests come before the disk check, so a network folder cannot stall it.
    if (!fs::is_folder_tab(tab) || tab.listing_status != 0 || !fs::is_absolute_real_path(tab.location) ||
        fs::is_network_path(tab.location)) {
      return;
    }
    std::error_code error;
    // An error counts as "not a directory" here, so the tab is listed again.
    if (std::filesystem::is_directory(tab.location, error)) return;
    fs::restart_listing(tab, ctx);
    relisted = true;
  });
  return relisted;
}

}  // namespace quorin::app
