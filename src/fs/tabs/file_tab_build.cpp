#include "fs/tabs/file_tab_build.h"

#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "base/worker_pool.h"
#include "fs/listing/icon_key_set.h"
#include "fs/locations/breadcrumbs.h"
#include "fs/listing/cwd_load.h"
#include "fs/rows/entry_sort.h"
#include "fs/tabs/tab_listing.h"
#include "fs/tabs/tab_status.h"
#include "fs/tabs/tab_serial.h"
#include "fs/tabs/tab_title.h"
#include "fs/rows/unicode_lower.h"

namespace quorin::fs {

namespace {

// The names the listing made for the entries are taken as they are; any
// other listing has its names lower-cased here and its keys made as sorts
// need them.
void take_sort_names(FileTab& tab, ListingNames names) {
  tab.icon_keys_listed = 0;
  if (names.fit(tab.entries.size())) {
    tab.sort_names = std::move(names.lowered);
    tab.sort_keys = std::move(names.keys);
    // Every entry has a key: none means the listing made none.
    if (!names.icon_keys.empty()) {
      tab.icon_keys = std::move(names.icon_keys);
      tab.icon_keys_listed = tab.entries.size();
    }
    return;
  }
  tab.sort_names.clear();
  tab.sort_keys.clear();
  tab.sort_names.reserve(tab.entries.size());
  for (const DirEntry& entry : tab.entries) tab.sort_names.push_back(unicode_lower(entry.name));
}

void map_children_to_location(FileTab& tab) {
  std::vector<std::size_t> all(tab.entries.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  tab.children.clear();
  tab.children.emplace(tab.location, std::move(all));
  tab.loaded_folders.clear();
  tab.loaded_folders.insert(tab.location);
}

// A new tab has no filter, no grouping and nothing expanded, so its rows are
// its own folder's entries in the tab's order, each at depth 0.
void make_first_rows(FileTab& tab) {
  std::vector<std::size_t> order;
  if (const auto it = tab.children.find(tab.location); it != tab.children.end()) order = it->second;
  sort_entry_indices(tab.entries, tab.sort_names, tab.sort_keys, tab.sort_key, tab.sort_ascending, tab.placement, order);
  tab.rows.clear();
  tab.folder_count = 0;
  tab.file_count = 0;
  for (std::size_t index : order) {
    (tab.entries[index].is_folder ? tab.folder_count : tab.file_count) += 1;
    tab.rows.push_back(ViewRow{.match_positions = {}, .entry = static_cast<std::uint32_t>(index), .depth = 0, .score = 0});
  }
  tab.layout_generation += 1;
}

}  // namespace

void refill_icon_keys(FileTab& tab) {
  // The keys the listing brought for its entries are kept: only what came
  // in since (sub-folders listed into the tab) is walked.
  std::size_t from = std::exchange(tab.icon_keys_listed, 0);
  if (from == 0 || from > tab.entries.size()) {
    tab.icon_keys.clear();
    from = 0;
  }
  VolumeRootsOnce roots;
  add_icon_keys(std::span<const DirEntry>(tab.entries).subspan(from), roots, tab.icon_keys);
}

FileTab build_file_tab(const TabContext& ctx, std::string_view location, std::vector<DirEntry> entries,
                       ListingNames names) {
  FileTab tab;
  tab.location = Location(location);
  tab.entries = std::move(entries);

  take_sort_names(tab, std::move(names));
  tab.display_name = location_display_name(location, ctx);
  tab.breadcrumb_base = tab.location;
  tab.breadcrumb_parts = breadcrumb_parts_for(location);
  tab.breadcrumb_shown = tab.breadcrumb_parts.size();

  map_children_to_location(tab);

  refill_icon_keys(tab);

  tab.load_generation = next_tab_serial();
  tab.tab_id = next_tab_serial();

  tab.history = {tab.location};
  tab.history_index = 0;

  tab.sort_key = location.empty() ? SortKey::Drive : SortKey::Name;
  tab.current_view = default_folder_view();
  tab.column_paths = {tab.location};
  tab.column_cursors = {std::nullopt};

  make_first_rows(tab);
  // The footer counts the rows, with a "+" for an archive listed in part.
  update_status_text(tab, ctx);
  tab.current_view = capture_view(tab);
  return tab;
}

FileTab file_tab_from_session(const TabContext& ctx, std::string_view location) {
  // The listing starts under the generation the tab will have.
  const std::uint64_t generation = next_tab_serial();
  const base::CancelToken cancel;
  TabListing listed = list_for_tab(ctx, location, generation, cancel);
  FileTab tab = build_file_tab(ctx, location, std::move(listed.listing.entries), std::move(listed.listing.names));
  tab.load_generation = generation;
  tab.cancel_flag = cancel;
  tab.listing_extra = std::move(listed.listing.extra);
  keep_listing_in_flight(tab, listed);
  update_listing_status(tab, listed.listing.status);
  return tab;
}

FileTab new_preview_tab(const TabContext& ctx, PreviewFollow follow) {
  FileTab tab = build_file_tab(ctx, preview_location(), {});
  tab.preview = std::make_unique<PreviewView>(PreviewView{.follow = std::move(follow)});
  tab.info_strip_hidden = true;
  return tab;
}

FileTab new_sidebar_section_tab(const TabContext& ctx, std::uint8_t section) {
  FileTab tab = build_file_tab(ctx, sidebar_section_location(section), {});
  tab.info_strip_hidden = true;
  return tab;
}

namespace {

// From this many entries on, the entries a tab lets go of are freed on a
// worker: freeing a large folder's names, paths and keys would hold up the
// window's next frame for tens of milliseconds.
constexpr std::size_t kFreeOnWorkerFrom = 20'000;

void let_go_of_entries(FileTab& tab) {
  if (tab.entries.size() < kFreeOnWorkerFrom) return;
  base::stats_pool().spawn([entries = std::move(tab.entries), names = std::move(tab.sort_names),
                            keys = std::move(tab.sort_keys)] {});
  tab.entries.clear();
  tab.sort_names.clear();
  tab.sort_keys.clear();
}

}  // namespace

void set_entries(FileTab& tab, std::vector<DirEntry> entries, ListingExtra extra, ListingNames names) {
  let_go_of_entries(tab);
  tab.entries = std::move(entries);
  tab.listing_extra = std::move(extra);
  take_sort_names(tab, std::move(names));
  map_children_to_location(tab);
  tab.flat_order.clear();
  tab.selection.clear();
  tab.range_anchor.reset();
  tab.range_end.reset();
  tab.cursor.reset();
  note_change(tab, TabChange::Kind::EntriesReplaced);
}

}  // namespace quorin::fs
