/*
 * Gathers the focused pane's file targets for actions that need real files on disk, hands them to
 * the file clipboard, and starts an undo of the last file operation. The filters work on paths and
 * on the tab's loaded entries; the disk is not asked whether a file still exists.
 */
#include "ui/window/actions/selection_paths.h"

#include <algorithm>

#include "ui/window/actions/file_job_starters.h"
#include "file_clipboard/file_clipboard.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_roots.h"
#include "ops/undo/undo_stack.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

namespace {

// Scans all entries for each call, so filtering costs the number of paths times the number of
// entries.
bool listed(const ui::Tab& tab, const std::string& path) {
  return std::any_of(tab.entries.begin(), tab.entries.end(), [&](const fs::DirEntry& e) { return e.path == path; });
}

}  // namespace

std::vector<std::string> selected_real_paths(const UiState& ui) {
  std::vector<std::string> paths = focused_file_targets(ui);
  if (paths.empty()) return paths;
  const Tab& tab = active_tab(focused_pane_ro(ui));
  const std::vector<std::string> roots = fs::list_volume_roots();
  // Drops paths with no ordinary file behind them, and targets the active tab's entries do not
  // contain. The cheap listing scan comes last, after the location tests.
  std::erase_if(paths, [&](const std::string& path) {
    return path.empty() || fs::is_archive_location(path) || fs::is_trash_item_location(path) ||
           fs::is_volume_root(path, roots) || !listed(tab, path);
  });
  return paths;
}

bool copy_selection(const UiState& ui, bool cut) {
  std::vector<std::string> paths = selected_real_paths(ui);
  if (paths.empty()) return false;
  file_clipboard::set_file_clipboard(std::move(paths), cut);
  return true;
}

void undo_last(const UiState& ui) {
  // The wake handle is copied into the callback, which therefore needs no reference to ui. Both
  // the handle and the function it points to may be empty, so each is tested before the call.
  ops::undo_last_file_ops(1, [wake = ui.wake] {
    if (wake && *wake) (*wake)();
  });
}

std::optional<std::string> focused_folder_path(const UiState& ui) {
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  // Archive insides and virtual places give none, as only an absolute real path can stand for a
  // folder.
  if (!fs::is_absolute_real_path(tab.location)) return std::nullopt;
  return tab.location;
}

}  // namespace quorin::ui
