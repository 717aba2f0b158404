/*
 * Opens locations in panes, either as new tabs or by sending a pane's active tab there.
 * open_path_in_pane is the common entry: new tabs go on to open_new_tab, while in-place opening
 * enters the folder and finishes with after_pane_navigated. New tabs land in whichever pane
 * panes.focused_pane_id names, so code that wants a certain pane sets the focus before opening.
 * Both ways request folder sizes, and visits are recorded through record_tab_visit.
 */
#include "ui/chrome/tabs/open_tabs.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/navigation.h"
#include "store/settings/settings_table.h"
#include "fs/tabs/selection.h"
#include "ui/views/file_view/drop_file_tab.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/sidebar/recent_visits.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/chrome/tabs/new_tab_location.h"
#include "ui/chrome/tabs/new_tab_view.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// Where a new tab goes among n tabs with the given one active.
std::size_t new_tab_index(std::size_t n, std::size_t active) {
  // With four tabs and tab 1 active, the new tab goes to index 2, or to index 4 when the setting
  // puts it at the end. The min keeps the index within the insertable range.
  return store::new_tab_position() ? std::min(n, active + 1) : n;
}

// The first pane after `skip` in tree order whose active tab is a plain
// folder tab.
Pane* first_other_folder_pane(PaneNode& node, std::uint32_t skip) {
  // Goes depth first, the first child before the second. The skipped pane is only left out, so a
  // pane on either side of it can be chosen.
  if (Pane* pane = node.leaf()) {
    const bool fits = pane->id != skip && !pane->tabs.empty() && is_plain_folder_tab(active_tab(*pane));
    return fits ? pane : nullptr;
  }
  Pane* found = first_other_folder_pane(*node.split()->first, skip);
  return found != nullptr ? found : first_other_folder_pane(*node.split()->second, skip);
}

// A sidebar section shown in a tab does not navigate: the location goes to
// a pane that lists folders, or into a new tab beside the section.
bool hand_over_from_section(const WindowPanes& panes, const ui::TabContext& ctx, std::uint32_t pane_id,
                            std::string_view location) {
  if (Pane* other = first_other_folder_pane(panes.root, pane_id)) {
    const std::uint32_t target = other->id;
    const bool opened = open_path_in_pane(panes, ctx, target, location, TabOpenMode::InPlace);
    // The focus moves even when nothing was opened, for example because that pane already shows
    // the location.
    panes.focused_pane_id = target;
    return opened;
  }
  // Has to come first, since an activated tab goes into the focused pane and not into the one with
  // the id passed along.
  panes.focused_pane_id = pane_id;
  return open_path_in_pane(panes, ctx, pane_id, location, TabOpenMode::Activated);
}

}  // namespace

void open_new_tab(const WindowPanes& panes, const ui::TabContext& ctx, std::string_view location, bool activate) {
  const std::uint32_t pane_id = panes.focused_pane_id;
  Pane& pane = focused_pane(panes);
  Tab tab = ui::file_tab_from_session(ctx, location);
  // Takes the view from the active tab, so it must run before the old tabs are dropped below.
  apply_new_tab_view(tab, active_tab(pane));

  // A start page shown alone gives way to the new tab, which then shows in
  // its place whether asked to or not.
  const bool takes_over = pane.tabs.empty() || is_welcome_only(pane.tabs);
  std::size_t index = 0;
  if (takes_over) {
    // The pane's list is emptied before the old tabs are dropped, and the new tab then goes in at
    // index 0.
    std::vector<Tab> old = std::exchange(pane.tabs, {});
    for (Tab& gone : old) drop_file_tab(std::move(gone));
  } else {
    index = new_tab_index(pane.tabs.size(), pane.active);
  }
  // A tab that took the start page's place is on screen, so it does not count as opened in the
  // background.
  tab.opened_in_background = !activate && !takes_over;
  pane.tabs.insert(pane.tabs.begin() + static_cast<std::ptrdiff_t>(index), std::move(tab));
  pane.active = active_after_insert(pane.active, index, activate || takes_over);
  close_history_dropdown(pane);
  pane.reveal_tab = index;
  // Needs the tab to be in the pane already, because it is looked up again by pane id and index.
  request_tab_folder_sizes(panes, pane_id, index, ctx);
}

// With tab 2 active, an insertion at 1 or 2 pushes it to 3, while one at 3 leaves it at 2. The
// active index passed in is the one from before the insertion.
std::size_t active_after_insert(std::size_t active, std::size_t index, bool activate) {
  if (activate) return index;
  return index <= active ? active + 1 : active;
}

void open_new_tab_activated(const WindowPanes& panes, const ui::TabContext& ctx, std::string_view location) {
  open_new_tab(panes, ctx, location, true);
}

void new_tab_here(const WindowPanes& panes, const ui::TabContext& ctx) {
  // Held as a value of its own, because opening the new tab may drop the tab it was worked out
  // from.
  const fs::Location location = new_tab_location(active_tab(focused_pane(panes)));
  open_new_tab_activated(panes, ctx, location);
}

bool open_path_in_pane(const WindowPanes& panes, const ui::TabContext& ctx, std::uint32_t pane_id,
                       std::string_view location, TabOpenMode mode) {
  // The folder picker only ever shows folders on disk and This PC.
  if (is_picker_pane(panes, pane_id) && !fs::is_real_location(location) && !location.empty()) return false;

  if (mode != TabOpenMode::InPlace) {
    open_new_tab(panes, ctx, location, mode == TabOpenMode::Activated);
    record_tab_visit(location);
    return true;
  }

  Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  Tab& tab = active_tab(*pane);
  if (tab.preview || fs::is_preview_location(tab.location)) return false;
  if (fs::is_sidebar_section_location(tab.location)) return hand_over_from_section(panes, ctx, pane_id, location);
  // An exact comparison, unlike same_tab_location: "/a" and "/a/" count as different here.
  if (tab.location == location) return false;
  enter_folder(tab, ctx, location);
  after_pane_navigated(panes, pane_id, location, ctx);
  return true;
}

bool open_paths_in_pane(const WindowPanes& panes, const ui::TabContext& ctx, std::uint32_t pane_id,
                        std::vector<fs::Location> locations) {
  // Looks in the pane tree alone, so the folder picker's pane is refused here even though
  // find_window_pane can find it.
  if (locations.empty() || find_pane(panes.root, pane_id) == nullptr) return false;
  const std::uint32_t focused_before = panes.focused_pane_id;
  panes.focused_pane_id = pane_id;
  const bool focus_last = store::focus_new_tab_on_open();
  for (std::size_t i = 0; i < locations.size(); ++i) {
    const bool last = i + 1 == locations.size();
    // Three locations with the setting on open as background, background, activated. With it off,
    // all three open in the background.
    const TabOpenMode mode = focus_last && last ? TabOpenMode::Activated : TabOpenMode::Background;
    open_path_in_pane(panes, ctx, pane_id, locations[i], mode);
  }
  // With the setting on, the focus stays with the pane that now shows the last location.
  if (!focus_last) panes.focused_pane_id = focused_before;
  return true;
}

bool open_paths_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx,
                                std::vector<fs::Location> locations) {
  return open_paths_in_pane(panes, ctx, panes.focused_pane_id, std::move(locations));
}

bool open_selected_folders(const WindowPanes& panes, const ui::TabContext& ctx) {
  const Tab& tab = active_tab(focused_pane(panes));
  // Views into the entries' paths, used only until the list below is complete. That list owns its
  // strings, so opening tabs cannot invalidate it.
  std::unordered_set<std::string_view> folders;
  for (const fs::DirEntry& entry : tab.entries) {
    if (entry.is_folder) folders.insert(entry.path);
  }
  std::vector<fs::Location> open;
  for (std::string& path : action_targets(tab)) {
    if (folders.contains(path)) open.push_back(std::move(path));
  }
  // An empty list is passed on as it is; open_paths_in_pane answers it with false.
  return open_paths_in_focused_pane(panes, ctx, std::move(open));
}

void after_pane_navigated(const WindowPanes& panes, std::uint32_t pane_id, std::string_view location,
                          const ui::TabContext& ctx) {
  // Asks by pane, so the sizes are requested for the entries of the tab that has just changed
  // location.
  request_pane_folder_sizes(panes, pane_id, ctx);
  if (!is_picker_pane(panes, pane_id)) record_tab_visit(location);
}

bool browse_archive_in_pane(const WindowPanes& panes, std::uint32_t pane_id, std::string_view archive,
                            const ui::TabContext& ctx) {
  Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  const std::optional<fs::Location> root = fs::archive_location(archive, "");
  // Checked before entering, so a path that makes no archive location leaves the tab where it was.
  if (!root) return false;
  enter_folder(active_tab(*pane), ctx, *root);
  after_pane_navigated(panes, pane_id, *root, ctx);
  return true;
}

void record_tab_visit(std::string_view location) {
  // Archive contents and the preview are not folders to come back to.
  if (fs::is_archive_location(location) || fs::is_preview_location(location)) return;
  record_recent_visit(location);
}

}  // namespace quorin::ui
