/*
 * Moves a tab between locations and works out its parent and breadcrumb position. Entering a
 * folder and moving in history both save the cursor, set the history index, call navigate_to and
 * then restore the cursor. navigate_to leaves the history alone: it stops the old work, lists the
 * location, resets per-folder state and rebuilds the rows. restart_listing does a shorter version
 * of this for the location the tab is already on.
 */
#include "fs/tabs/navigation.h"

#include <algorithm>
#include <limits>

#include "fs/locations/breadcrumbs.h"
#include "fs/listing/child_loads.h"
#include "fs/tabs/cursor_memory.h"
#include "fs/listing/cwd_load.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/folder_view_store.h"
#include "fs/tabs/refresh_in_place.h"
#include "fs/tabs/tab_status.h"
#include "fs/tabs/tab_serial.h"
#include "fs/tabs/tab_title.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/view_settings.h"

namespace quorin::fs {

bool is_browsable_folder(std::string_view location) {
  return !location.empty() && !is_welcome_location(location) && !is_device_location(location) &&
         !is_preview_location(location) && !is_terminal_location(location) &&
         !is_sidebar_section_location(location);
}

namespace {

// Stops the old listing and every sub-folder load, and starts a new load
// generation, so late results of the old location are dropped.
void start_new_generation(FileTab& tab) {
  // Workers hold copies of the old token, so it is cancelled before a fresh one takes its place;
  // replacing it alone would not stop them.
  tab.cancel_flag.cancel();
  cancel_child_loads(tab);
  tab.load_generation = next_tab_serial();
  tab.cancel_flag = base::CancelToken();
  tab.live_flag = std::make_shared<std::atomic<bool>>(true);
  tab.listing_handoff.reset();
  tab.listing_refreshes = false;
}

void reset_column_stack(FileTab& tab) {
  tab.column_paths = {tab.location};
  tab.column_cursors = {std::nullopt};
  tab.active_column_index = 0;
}

void move_in_history(FileTab& tab, const TabContext& ctx, std::size_t index, const base::Clock& clock) {
  // The memory is keyed by tab.location, so this has to run before navigate_to changes it.
  remember_cursor(tab);
  tab.history_index = index;
  const Location target = tab.history[index];
  navigate_to(tab, ctx, target, clock);
  restore_remembered_cursor(tab);
}

}  // namespace

bool location_at_or_under(std::string_view inner, std::string_view outer) {
  if (!inner.starts_with(outer)) return false;
  if (inner.size() == outer.size() || outer.empty() || outer.ends_with('/')) return true;
  // The separator test keeps "/a/bc" from counting as under "/a/b".
  return inner[outer.size()] == '/';
}

void navigate_to(FileTab& tab, const TabContext& ctx, std::string_view location, const base::Clock& clock) {
  start_new_generation(tab);
  tab.location = Location(location);
  tab.display_name = location_display_name(location, ctx);
  if (!tab.folder_views_off) {
    // The remembered settings go in before rebuild_and_relabel, so the rows are built with them.
    if (const auto view = lookup_folder_view(location)) apply_view_fields(tab, *view);
  }
  normalize_sort_key(tab);
  const std::uint8_t status = list_tab_location(tab, ctx);

  tab.filter_text.clear();
  tab.expanded.clear();
  tab.pending_reveal.reset();
  tab.pending_listing_path.reset();
  // Because this is cleared here, callers restore the cursor only after navigate_to: on a tab
  // still loading, set_cursor_to_path parks the path in it.
  tab.pending_cursor_path.reset();
  tab.big_directory = false;
  tab.child_load_queue.clear();
  tab.expand_all_pending = tab.expanded_view && is_browsable_folder(location);
  refill_icon_keys(tab);

  // The trail stays when moving up within it: from base "/a/b/c" to "/a/b" the deeper parts
  // remain, while "/a/d" or "/a/b/c/d" starts a new one.
  if (!location_at_or_under(tab.breadcrumb_base, location)) {
    tab.breadcrumb_base = tab.location;
    tab.breadcrumb_parts = breadcrumb_parts_for(location);
  }
  update_listing_status(tab, status);
  reset_column_stack(tab);
  note_change(tab, TabChange::Kind::Navigated);
  rebuild_and_relabel(tab, ctx, clock);
  snapshot_view(tab);
}

// Unlike navigate_to, this does not itself reset the filter, the breadcrumbs, the column stack or
// the waiting listing and cursor paths.
void restart_listing(FileTab& tab, const TabContext& ctx, const base::Clock& clock) {
  start_new_generation(tab);
  const std::uint8_t status = list_tab_location(tab, ctx);
  update_listing_status(tab, status);
  tab.expanded.clear();
  tab.pending_reveal.reset();
  tab.expand_all_pending = tab.expanded_view && is_browsable_folder(tab.location);
  refill_icon_keys(tab);
  rebuild_and_relabel(tab, ctx, clock);
}

void enter_folder(FileTab& tab, const TabContext& ctx, std::string_view location, const base::Clock& clock) {
  if (tab.preview || is_sidebar_section_location(tab.location) || location == tab.location) return;
  remember_cursor(tab);
  // Entering a folder drops the forward entries: [A, B, C] at index 0 becomes [A, D] at index 1.
  // The min keeps resize from growing the history.
  if (!tab.history.empty()) tab.history.resize(std::min(tab.history.size(), tab.history_index + 1));
  tab.history.emplace_back(location);
  tab.history_index = tab.history.size() - 1;
  navigate_to(tab, ctx, location, clock);
  restore_remembered_cursor(tab);
}

bool can_go_back(const FileTab& tab) { return tab.history_index > 0 && tab.history_index - 1 < tab.history.size(); }

bool can_go_forward(const FileTab& tab) { return tab.history_index + 1 < tab.history.size(); }

bool navigate_history_to(FileTab& tab, const TabContext& ctx, std::size_t index, const base::Clock& clock) {
  if (index >= tab.history.size() || index == tab.history_index) return false;
  move_in_history(tab, ctx, index, clock);
  return true;
}

bool tab_go_back(FileTab& tab, const TabContext& ctx, const base::Clock& clock) {
  if (!can_go_back(tab)) return false;
  move_in_history(tab, ctx, tab.history_index - 1, clock);
  return true;
}

bool tab_go_forward(FileTab& tab, const TabContext& ctx, const base::Clock& clock) {
  if (!can_go_forward(tab)) return false;
  move_in_history(tab, ctx, tab.history_index + 1, clock);
  return true;
}

std::optional<Location> parent_location(const FileTab& tab) {
  if (!is_folder_tab(tab)) return std::nullopt;
  const std::string_view location = tab.location;
  if (is_archive_location(location)) return archive_location_parent(location);
  if (const auto device = parse_device_location(location)) {
    if (device->inner.empty()) return Location();
    // An inner path "a/b" leads to "a", and "a" to the device's root; an empty one has already
    // gone to This PC.
    const std::size_t slash = device->inner.rfind('/');
    const std::string inner = slash == std::string::npos ? std::string() : device->inner.substr(0, slash);
    return device_location(device->device_id, inner);
  }
  std::string_view path = location;
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  const std::size_t slash = path.rfind('/');
  // With trailing slashes gone, "/home" gives "/", while "/" itself and a path without a slash
  // give the empty location.
  if (slash == std::string_view::npos || path == "/") return Location();
  return Location(slash == 0 ? std::string_view("/") : path.substr(0, slash));
}

std::optional<std::size_t> breadcrumb_index_of_current(const FileTab& tab) {
  // After moving up, the trail may reach deeper than the location, so the match need not be the
  // last part.
  const auto found = std::find(tab.breadcrumb_parts.begin(), tab.breadcrumb_parts.end(), tab.location);
  if (found == tab.breadcrumb_parts.end()) return std::nullopt;
  return static_cast<std::size_t>(found - tab.breadcrumb_parts.begin());
}

}  // namespace quorin::fs
