#include "fs/tabs/refresh_in_place.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "fs/listing/child_load_job.h"
#include "fs/listing/child_loads.h"
#include "fs/listing/cwd_load.h"
#include "fs/listing/dir_listing.h"
#include "fs/listing/listing_handoff.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_kind.h"
#include "fs/locations/path_hash.h"
#include "fs/tabs/tab_listing.h"
#include "fs/tabs/tab_status.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/selection.h"
#include "fs/tree/dir_tree.h"

namespace quorin::fs {

namespace {

// What the user had picked before the refresh, waiting paths included.
struct TakenPlace {
  std::vector<std::string> selection;
  std::optional<std::string> cursor;
  std::optional<std::string> anchor;
};

TakenPlace take_place(FileTab& tab) {
  TakenPlace taken;
  std::set<std::string, std::less<>> selection = std::exchange(tab.selection, {});
  taken.cursor = std::exchange(tab.cursor, std::nullopt);
  taken.anchor = std::exchange(tab.range_anchor, std::nullopt);
  if (std::unique_ptr<PendingReveal> waiting = std::move(tab.pending_reveal)) {
    selection.insert(waiting->select.begin(), waiting->select.end());
    if (!taken.cursor) taken.cursor = std::move(waiting->cursor);
    if (!taken.anchor) taken.anchor = std::move(waiting->anchor);
  }
  taken.selection.assign(selection.begin(), selection.end());
  return taken;
}

struct CountedStats {
  std::uint64_t folders = 0;
  std::uint64_t files = 0;
  std::uint64_t bytes = 0;
  std::uint8_t state = kCountPending;
};

std::map<std::string, CountedStats, std::less<>> remember_stats(const FileTab& tab) {
  std::map<std::string, CountedStats, std::less<>> counted;
  for (const DirEntry& e : tab.entries) {
    if (e.count_state == kNothingToCount) continue;
    counted[e.path] = CountedStats{e.folders_below, e.files_below, e.bytes_below, e.count_state};
  }
  return counted;
}

// Whether a folder the tab showed open is still there. Only real paths can
// be checked; a folder inside an archive or a device is taken as present
// and its listing decides.
bool still_a_folder(const std::string& path) {
  if (!is_absolute_real_path(path)) return true;
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Lists a folder into the tab as one last chunk; a failure lists nothing.
void relist_folder(FileTab& tab, const std::string& folder) {
  std::vector<DirEntry> children = list_location(folder).value_or(std::vector<DirEntry>{});
  (void)ingest_children_chunk(tab, folder, std::move(children), true);
}

std::size_t path_depth(std::string_view path) { return static_cast<std::size_t>(std::ranges::count(path, '/')); }

void relist_expanded(FileTab& tab) {
  std::vector<std::string> folders(tab.expanded.begin(), tab.expanded.end());
  // A folder is listed before the folders below it.
  std::ranges::stable_sort(folders, {}, [](const std::string& p) { return path_depth(p); });
  tab.expanded.clear();
  for (const std::string& folder : folders) {
    if (!still_a_folder(folder)) continue;
    tab.expanded.insert(folder);
    relist_folder(tab, folder);
  }
}

// The columns after the first are listed again up to the first that is
// gone; it and every column right of it are cut.
void relist_columns(FileTab& tab) {
  std::size_t valid = std::min<std::size_t>(tab.column_paths.size(), 1);
  for (std::size_t i = 1; i < tab.column_paths.size(); ++i) {
    if (!still_a_folder(tab.column_paths[i])) break;
    relist_folder(tab, tab.column_paths[i]);
    valid = i + 1;
  }
  if (valid >= tab.column_paths.size()) return;
  tab.column_paths.resize(valid);
  tab.column_cursors.resize(std::min(tab.column_cursors.size(), valid));
  note_change(tab, TabChange::Kind::ColumnsCut, valid);
  tab.active_column_index = std::min(tab.active_column_index, valid == 0 ? 0 : valid - 1);
}

// Puts back what is still listed; what is missing from a folder that is
// not listed yet waits for it.
void restore_place(FileTab& tab, TakenPlace taken) {
  if (!taken.cursor && taken.selection.empty()) return;
  std::set<std::string, std::less<>> present;
  for (const DirEntry& e : tab.entries) present.insert(e.path);
  auto waiting = std::make_unique<PendingReveal>();
  std::set<std::string, std::less<>> selection;
  for (std::string& path : taken.selection) {
    if (present.contains(path)) {
      selection.insert(std::move(path));
    } else if (!is_parent_loaded(tab, path)) {
      waiting->select.push_back(std::move(path));
    }
  }
  tab.range_anchor = carry_over_path(tab, taken.anchor, present, waiting->anchor);
  tab.cursor = carry_over_path(tab, taken.cursor, present, waiting->cursor);
  tab.selection = std::move(selection);
  if (!waiting->select.empty() || waiting->cursor || waiting->anchor) tab.pending_reveal = std::move(waiting);
}

}  // namespace

namespace {

std::uint8_t take_listing(FileTab& tab, TabListing listed) {
  set_entries(tab, std::move(listed.listing.entries), std::move(listed.listing.extra),
              std::move(listed.listing.names));
  keep_listing_in_flight(tab, listed);
  return listed.listing.status;
}

// A folder that was read before and now cannot be (an I/O error, access
// taken away) keeps the rows it had: the pane says why, and nothing the
// user picked is lost when the folder reads again. A folder that is gone
// has no rows to keep.
bool keeps_old_rows(const FileTab& tab, const NewTabListing& listed) {
  const std::uint8_t status = listed.listing.status;
  return !listed.in_background && status != kListed && status != kListingNotFound && !tab.entries.empty();
}

}  // namespace

std::uint8_t list_tab_location(FileTab& tab, const TabContext& ctx) {
  return take_listing(tab, list_for_tab(ctx, tab.location, tab.load_generation, tab.cancel_flag));
}

std::uint64_t listing_signature(const FileTab& tab) {
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL;
  const auto hash_entry = [&](std::size_t i) {
    const DirEntry& e = tab.entries[i];
    std::string bytes = e.name;
    bytes.push_back('\xFF');
    bytes.push_back(e.is_folder ? '\x01' : '\x00');
    return siphash13(bytes);
  };
  std::uint64_t sum = 0;
  std::uint64_t n = 0;
  if (const auto found = tab.children.find(tab.location); found != tab.children.end()) {
    for (const std::size_t i : found->second) {
      if (i < tab.entries.size()) sum += hash_entry(i);
    }
    n = found->second.size();
  } else {
    for (std::size_t i = 0; i < tab.entries.size(); ++i) sum += hash_entry(i);
    n = tab.entries.size();
  }
  return sum ^ (n * kSpread);
}

namespace {

std::vector<std::size_t> take_refresh(FileTab& tab, const TabContext& ctx, NewTabListing listed) {
  if (keeps_old_rows(tab, listed)) {
    update_listing_status(tab, listed.listing.status);
    return {};
  }
  const std::uint64_t before = listing_signature(tab);
  TakenPlace taken = take_place(tab);
  const std::map<std::string, CountedStats, std::less<>> counted = remember_stats(tab);
  cancel_child_loads(tab);
  const std::uint8_t status = take_listing(
      tab, TabListing{.listing = std::move(listed.listing), .in_background = listed.in_background, .handoff = {}});
  update_listing_status(tab, status);
  if (!tab.loading) {
    // The sidebar's folder tree reads a changed folder again.
    if (listing_signature(tab) != before) invalidate_dir_tree_node(tab.location);
    relist_expanded(tab);
    relist_columns(tab);
  }
  restore_place(tab, std::move(taken));

  std::vector<std::size_t> uncounted;
  for (std::size_t i = 0; i < tab.entries.size(); ++i) {
    DirEntry& entry = tab.entries[i];
    if (!is_real_folder_entry(entry)) continue;
    const auto found = counted.find(entry.path);
    if (found == counted.end()) {
      uncounted.push_back(i);
      continue;
    }
    entry.folders_below = found->second.folders;
    entry.files_below = found->second.files;
    entry.bytes_below = found->second.bytes;
    entry.count_state = found->second.state;
  }
  tab.expand_all_pending = tab.expanded_view && is_browsable_folder(tab.location);
  refill_icon_keys(tab);
  rebuild_and_relabel(tab, ctx);
  return uncounted;
}

// A folder on disk, in a window that waits for its listings on a worker.
bool refreshed_on_worker(const FileTab& tab, const TabContext& ctx) {
  return ctx.listing_patience && location_kind(tab.location) == LocationKind::Path &&
         !is_virtual_location(tab.location) && !is_network_path(tab.location);
}

}  // namespace

std::vector<std::size_t> refresh_in_place(FileTab& tab, const TabContext& ctx) {
  // The folder's own listing is on its way already: it is as fresh.
  if (tab.listing_handoff && !tab.listing_refreshes) return {};
  if (!refreshed_on_worker(tab, ctx)) return take_refresh(tab, ctx, list_for_new_tab(tab.location));
  // A big folder on a slow disk is listed while the window keeps drawing
  // its old rows; a newer refresh replaces one still on its way.
  auto handoff = start_listing_handoff(Location(tab.location), tab.load_generation, tab.cancel_flag,
                                       ctx.background_list);
  if (std::optional<CwdLoadResult> done = handoff->wait_for(*ctx.listing_patience)) {
    return take_refresh(tab, ctx, NewTabListing{.listing = std::move(done->listing), .in_background = false});
  }
  tab.listing_handoff = std::move(handoff);
  tab.listing_refreshes = true;
  return {};
}

std::vector<std::size_t> finish_refresh(FileTab& tab, const TabContext& ctx, DirListing listing) {
  tab.listing_refreshes = false;
  return take_refresh(tab, ctx, NewTabListing{.listing = std::move(listing), .in_background = false});
}

}  // namespace quorin::fs
