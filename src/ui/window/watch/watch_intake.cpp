/*
 * Drains the watcher's three channels into the window state without blocking on them. Notices send
 * watch records back to the watcher, reports reload panes and refresh the folder tree, and image
 * lists go into the stored folder images. Without a watcher each function returns false at once.
 */
#include "ui/window/watch/watch_intake.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fs/tree/dir_tree.h"
#include "fs/watch/dir_watcher.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/watch/watch_set.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

bool rearm_noticed_folders(UiState& ui) {
  if (!ui.watcher || !ui.watcher->notices) return false;
  std::vector<std::string> folders;
  while (auto folder = ui.watcher->notices->try_recv()) {
    if (std::find(folders.begin(), folders.end(), *folder) == folders.end()) folders.push_back(std::move(*folder));
  }
  if (folders.empty()) return false;
  fs::WatchRecords records = collect_watch_records(ui, true);
  // The records are collected for the whole window, then cut down to the folders that were named.
  std::erase_if(records, [&](const fs::WatchRecord& r) {
    return std::find(folders.begin(), folders.end(), r.path) == folders.end();
  });
  fs::send_watch_request(*ui.watcher, std::move(records), ui.wake);
  return false;
}

bool apply_watch_reports(UiState& ui, const TabContext& ctx) {
  if (!ui.watcher) return false;
  std::vector<std::uint32_t> ids;
  collect_pane_ids(ui.pane_root, ids);
  std::vector<std::uint32_t> to_reload;
  bool listing_changed = false;
  while (auto report = ui.watcher->reports->try_recv()) {
    if (report->listing_changed) {
      // This happens whether or not a pane shows the folder, since the tree keeps its own children
      // for it.
      fs::invalidate_dir_tree_node(report->path);
      listing_changed = true;
    }
    for (const std::uint32_t id : ids) {
      const Pane* pane = find_pane(ui.pane_root, id);
      if (pane == nullptr || pane->tabs.empty()) continue;
      const Tab& tab = active_tab(*pane);
      // A report made for an earlier load of the same folder carries another generation and is
      // passed over.
      if (tab.location != report->path || tab.load_generation != report->generation) continue;
      if (std::find(to_reload.begin(), to_reload.end(), id) == to_reload.end()) to_reload.push_back(id);
    }
  }
  // Reloads wait until the channel is empty, so three reports matching one pane cost a single
  // reload.
  for (const std::uint32_t id : to_reload) reload_pane(window_panes(ui), id, ctx);
  // The && keeps the search for vanished folders to runs where some report changed a listing.
  const bool relisted = listing_changed && refresh_vanished_folders(window_panes(ui), ctx);
  return !to_reload.empty() || relisted;
}

bool take_folder_images(UiState& ui) {
  if (!ui.watcher) return false;
  bool changed = false;
  while (auto images = ui.watcher->images->try_recv()) changed |= fs::store_folder_images(ui.folder_images, std::move(*images));
  return changed;
}

}  // namespace quorin::ui
