#include "fs/rows/view_rows.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <numeric>
#include <optional>

#include "base/fatal.h"
#include "base/pool_assist.h"
#include "base/worker_pool.h"
#include "fs/rows/entry_filter.h"
#include "fs/rows/entry_sort.h"
#include "fs/rows/group_key.h"
#include "fs/tabs/column_view.h"
#include "fs/tabs/tab_status.h"
#include "store/settings/settings_table.h"
#include "base/profile_span.h"

namespace quorin::fs {

namespace {

// An ordinary folder whose subtree the details tree shows.
bool is_expanded_folder(const FileTab& tab, const DirEntry& entry) {
  return entry.is_folder && !entry.volume && tab.expanded.contains(entry.path);
}

ViewRow row_of(std::size_t entry, std::uint32_t depth) {
  return ViewRow{.match_positions = {}, .entry = static_cast<std::uint32_t>(entry), .depth = depth, .score = 0};
}

// From this many items on, the kinds are counted with the stats pool's
// help: each entry read is most likely a miss of every cache, and several
// threads wait for memory side by side.
constexpr std::size_t kCountOnPoolFrom = 65'536;
constexpr std::size_t kCountBlock = 16'384;
constexpr std::size_t kCountHelpers = 7;

void count_kinds(FileTab& tab, const auto& items, auto entry_of) {
  const auto folders_in = [&](std::size_t begin, std::size_t end) {
    std::size_t folders = 0;
    for (std::size_t i = begin; i < end; ++i) folders += tab.entries[entry_of(items[i])].is_folder ? 1 : 0;
    return folders;
  };
  std::atomic<std::size_t> sum{0};
  base::run_blocks(base::stats_pool(), kCountHelpers, items.size(), kCountBlock, kCountOnPoolFrom,
                   [&](std::size_t begin, std::size_t end) {
                     sum.fetch_add(folders_in(begin, end), std::memory_order_relaxed);
                   });
  const std::size_t folders = sum.load(std::memory_order_relaxed);
  tab.folder_count += folders;
  tab.file_count += items.size() - folders;
}

bool shown_kind(const FileTab& tab, const DirEntry& entry) {
  return entry.is_folder ? tab.show_folders : tab.show_files;
}

// Counts the folders and files of a folder's tree as the details tree shows
// it. Walking the children lists in their stored order reads the entries
// front to back; counting the sorted rows would jump all over them.
void count_tree_kinds(FileTab& tab, std::string_view folder) {
  const auto found = tab.children.find(folder);
  if (found == tab.children.end()) return;
  count_kinds(tab, found->second, [](std::size_t i) { return i; });
  if (tab.expanded.empty()) return;
  for (const std::size_t child : found->second) {
    const DirEntry& entry = tab.entries[child];
    if (is_expanded_folder(tab, entry)) count_tree_kinds(tab, entry.path);
  }
}

void drop_hidden_kinds(FileTab& tab, std::vector<ViewRow>& rows) {
  if (tab.show_folders && tab.show_files) return;
  std::erase_if(rows, [&](const ViewRow& r) { return !shown_kind(tab, tab.entries[r.entry]); });
}

}  // namespace

std::vector<std::size_t> append_tree_rows(const FileTab& tab, std::string_view folder, std::uint32_t depth,
                                          std::vector<ViewRow>& rows) {
  const auto found = tab.children.find(folder);
  if (found == tab.children.end() || found->second.empty()) return {};
  std::vector<std::size_t> order = found->second;
  sort_entry_indices(tab.entries, tab.sort_names, tab.sort_keys, tab.sort_key, tab.sort_ascending, tab.placement, order);
  // The top folder's rows are most of them: room for them all at once, not
  // by doubling (a folder below is left to grow, or each would copy all).
  if (depth == 0) rows.reserve(rows.size() + order.size());
  for (const std::size_t child : order) {
    rows.push_back(row_of(child, depth));
    if (tab.expanded.empty()) continue;  // nothing below: no need to read the entry
    const DirEntry& entry = tab.entries[child];
    if (is_expanded_folder(tab, entry)) append_tree_rows(tab, entry.path, depth + 1, rows);
  }
  return order;
}

std::size_t expanded_row_count(const FileTab& tab, std::string_view folder) {
  const auto found = tab.children.find(folder);
  if (found == tab.children.end()) return 0;
  std::size_t count = found->second.size();
  for (const std::size_t child : found->second) {
    const DirEntry& entry = tab.entries[child];
    if (is_expanded_folder(tab, entry)) count += expanded_row_count(tab, entry.path);
  }
  return count;
}

void rebuild_view(FileTab& tab, const base::Clock& clock) {
  const base::ProfileSpan span("rebuild_view");
  tab.layout_generation += 1;
  tab.filter_invalid = false;
  tab.groups.clear();
  tab.folder_count = 0;
  tab.file_count = 0;
  // The last rows' buffer is filled again: fresh memory for every row of a
  // large folder costs more than the sort.
  std::vector<ViewRow> rows = std::move(tab.rows);
  rows.clear();
  // The location's entries in the tab's order, when sorted here: its
  // column lists them so too, without sorting them again.
  std::optional<std::vector<std::size_t>> location_sorted;

  if (!tab.filter_text.empty()) {
    const auto mode = static_cast<SearchMode>(store::search_mode());
    const CompiledFilter filter = compile_filter(tab.filter_text, mode);
    tab.filter_invalid = mode == SearchMode::Regex && filter.kind == CompiledFilter::Kind::Invalid;
    std::vector<FilterMatch> matches = match_entries(tab.entries, tab.sort_names, tab.sort_keys, tab.sort_key,
                                                     tab.sort_ascending, tab.placement, filter);
    count_kinds(tab, matches, [](const FilterMatch& m) { return m.entry; });
    rows.reserve(matches.size());
    for (FilterMatch& m : matches) {
      rows.push_back(ViewRow{.match_positions = std::move(m.positions), .entry = m.entry, .depth = 0, .score = m.score});
    }
  } else if (tab.expanded_view) {
    std::vector<std::size_t> order(tab.entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    sort_entry_indices(tab.entries, tab.sort_names, tab.sort_keys, tab.sort_key, tab.sort_ascending, tab.placement, order);
    tab.flat_order.assign(order.begin(), order.end());
    rows_from_flat_order(tab, clock);
    return;
  } else if (tab.group_by == GroupBy::None) {
    count_tree_kinds(tab, tab.location);
    location_sorted = append_tree_rows(tab, tab.location, 0, rows);
  } else {
    std::vector<std::size_t> order;
    if (const auto found = tab.children.find(tab.location); found != tab.children.end()) order = found->second;
    count_kinds(tab, order, [](std::size_t i) { return i; });  // before the sort: in the entries' own order
    sort_entry_indices(tab.entries, tab.sort_names, tab.sort_keys, tab.sort_key, tab.sort_ascending, tab.placement, order);
    for (const std::size_t i : order) rows.push_back(row_of(i, 0));
    location_sorted = std::move(order);
  }
  drop_hidden_kinds(tab, rows);
  tab.rows = std::move(rows);
  group_rows(tab, clock);
  rebuild_column_lists(tab, clock, location_sorted ? &*location_sorted : nullptr);
}

namespace {

// The rows of the flat order. With both kinds shown no entry is read: the
// flat order of a large tree jumps all over the entries, and reading each
// one costs more than the rest of the rebuild. The rows are rebuilt in
// their own buffer, since a flood of landing results rebuilds them every
// frame and fresh memory costs more than filling it.
void fill_rows_from_flat_order(FileTab& tab) {
  tab.rows.clear();
  // Growing by doubling: a list that grows a little every frame would
  // otherwise get a new buffer every frame.
  if (tab.rows.capacity() < tab.flat_order.size()) {
    tab.rows.reserve(std::max(tab.flat_order.size(), tab.rows.capacity() * 2));
  }
  const bool all_kinds = tab.show_folders && tab.show_files;
  for (const std::uint32_t i : tab.flat_order) {
    if (all_kinds || shown_kind(tab, tab.entries[i])) tab.rows.push_back(row_of(i, 0));
  }
}

}  // namespace

void rows_from_flat_order(FileTab& tab, const base::Clock& clock) {
  tab.folder_count = 0;
  tab.file_count = 0;
  count_kinds(tab, tab.flat_order, [](std::uint32_t i) { return i; });
  fill_rows_from_flat_order(tab);
  group_rows(tab, clock);
  rebuild_column_lists(tab, clock);
}

void rows_after_merge(FileTab& tab, std::uint64_t folders_added, std::uint64_t files_added, const base::Clock& clock) {
  tab.folder_count += folders_added;
  tab.file_count += files_added;
  fill_rows_from_flat_order(tab);
  group_rows(tab, clock);
  rebuild_column_lists(tab, clock);
}

void rebuild_and_relabel(FileTab& tab, const TabContext& ctx, const base::Clock& clock) {
  rebuild_view(tab, clock);
  update_status_text(tab, ctx);
  note_change(tab, TabChange::Kind::TextsChanged);
}

void group_rows(FileTab& tab, const base::Clock& clock) {
  tab.groups_revision += 1;
  if (tab.group_by == GroupBy::None) {
    tab.groups.clear();
    return;
  }
  const std::int64_t today = local_today(clock);

  struct Members {
    GroupKey key;
    std::vector<std::size_t> rows;
  };
  std::vector<Members> groups;
  std::map<GroupKey, std::size_t> index_of;
  for (std::size_t r = 0; r < tab.rows.size(); ++r) {
    GroupKey key = group_key_for(tab.entries[tab.rows[r].entry], tab.group_by, today);
    auto [it, fresh] = index_of.try_emplace(key, groups.size());
    if (fresh) groups.push_back(Members{std::move(key), {}});
    groups[it->second].rows.push_back(r);
  }
  std::stable_sort(groups.begin(), groups.end(), [&](const Members& a, const Members& b) {
    return compare_group_keys(a.key, b.key, tab.sort_ascending) < 0;
  });

  const auto folded_found = tab.folded_groups.find(tab.location);
  const auto is_folded = [&](const GroupKey& key) {
    return folded_found != tab.folded_groups.end() && folded_found->second.contains(key);
  };
  const auto held_open = [&](const GroupKey& key) {
    return tab.group_held_open && tab.group_held_open->folder == tab.location && tab.group_held_open->key == key;
  };
  // A filtered list already holds the matching children of expanded
  // folders, so only an unfiltered one adds their subtrees.
  const bool keeps_tree = store::group_keeps_tree() && !tab.expanded_view && tab.filter_text.empty();

  std::vector<ViewRow> old_rows = std::move(tab.rows);
  std::vector<bool> moved(old_rows.size(), false);
  std::vector<ViewRow> rows;
  rows.reserve(old_rows.size());
  std::vector<RowGroup> laid_out;
  laid_out.reserve(groups.size());
  for (Members& g : groups) {
    RowGroup group{.key = std::move(g.key),
                   .first_row = static_cast<std::uint32_t>(rows.size()),
                   .row_count = 0,
                   .member_count = static_cast<std::uint32_t>(g.rows.size()),
                   .folded = false};
    group.folded = is_folded(group.key) && !held_open(group.key);
    std::size_t row_count = 0;
    for (const std::size_t r : g.rows) {
      if (moved[r]) base::fatal("group row moved twice");
      moved[r] = true;
      const DirEntry& entry = tab.entries[old_rows[r].entry];
      const bool subtree = keeps_tree && is_expanded_folder(tab, entry);
      if (group.folded) {
        row_count += 1 + (subtree ? expanded_row_count(tab, entry.path) : 0);
        continue;
      }
      const std::size_t before = rows.size();
      rows.push_back(std::move(old_rows[r]));
      if (subtree) append_tree_rows(tab, entry.path, 1, rows);
      row_count += rows.size() - before;
    }
    group.row_count = static_cast<std::uint32_t>(row_count);
    laid_out.push_back(std::move(group));
  }
  tab.rows = std::move(rows);
  tab.groups = std::move(laid_out);
}

std::pair<std::size_t, std::size_t> group_item_range(const RowGroup& group, std::size_t row_count) {
  const std::size_t start = std::min<std::size_t>(group.first_row, row_count);
  if (group.folded) return {start, start};
  return {start, std::min<std::size_t>(start + group.row_count, row_count)};
}

bool can_expand_entry(const FileTab& tab, std::size_t row) {
  if (!tab.filter_text.empty() || tab.expanded_view) return false;
  if (tab.group_by != GroupBy::None && !store::group_keeps_tree()) return false;
  if (row >= tab.rows.size()) return false;
  const DirEntry& entry = tab.entries[tab.rows[row].entry];
  if (!entry.is_folder || entry.volume || !is_real_folder_entry(entry)) return false;
  if (const auto found = tab.children.find(entry.path); found != tab.children.end()) return !found->second.empty();
  if (entry.count_state == kNothingToCount) return true;
  return entry.folders_below > 0 || entry.files_below > 0 || entry.count_state == kCountPending;
}

float row_image_aspect(const FileTab& tab, std::size_t row) {
  if (row >= tab.rows.size()) return 1.0F;
  const DirEntry& entry = tab.entries[tab.rows[row].entry];
  if (entry.image_width == 0 || entry.image_height == 0) return 1.0F;
  const float aspect = static_cast<float>(entry.image_width) / static_cast<float>(entry.image_height);
  return std::clamp(aspect, 1.0F / 3.0F, 3.0F);
}

}  // namespace quorin::fs
