// Keeping the columns view's column stack in line with the tab, and each
// column's filtered, sorted and grouped rows.

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "fs/rows/entry_filter.h"
#include "fs/rows/entry_sort.h"
#include "fs/rows/group_key.h"
#include "fs/tabs/column_view.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/selection.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {

namespace {

// The entries a column may list at all: of the shown kinds and, with a
// filter, matched by it. None when everything passes.
std::optional<std::vector<bool>> passing_entries(FileTab& tab) {
  if (tab.filter_text.empty() && tab.show_folders && tab.show_files) return std::nullopt;
  std::vector<bool> passes(tab.entries.size(), false);
  if (tab.filter_text.empty()) {
    std::fill(passes.begin(), passes.end(), true);
  } else {
    // A match names its entry by index, so the matches' own order is dropped here; the columns
    // sort their entries later.
    const CompiledFilter filter = compile_filter(tab.filter_text, static_cast<SearchMode>(store::search_mode()));
    for (const FilterMatch& m :
         match_entries(tab.entries, tab.sort_names, tab.sort_keys, tab.sort_key, tab.sort_ascending, tab.placement,
                       filter)) {
      if (m.entry < passes.size()) passes[m.entry] = true;
    }
  }
  // Runs after the filter so that it can also clear matches of a kind that is not shown.
  for (std::size_t e = 0; e < tab.entries.size(); ++e) {
    if (!(tab.entries[e].is_folder ? tab.show_folders : tab.show_files)) passes[e] = false;
  }
  return passes;
}

// `rows` holds the entries of the unfolded groups back to back, and each group's first_row points
// into it.
struct GroupedColumn {
  std::vector<std::uint32_t> rows;
  std::vector<RowGroup> groups;
};

// Buckets the sorted entries by group key, orders the buckets, then flattens them into rows.
// Entries keep their sorted order inside a bucket. With groups of 2, 3 and 1 entries and the
// middle one folded, `rows` has 3 items and the groups start at 0, 2 and 2; the folded group still
// reports a row_count of 3.
GroupedColumn group_column(const FileTab& tab, const Location& folder, const std::vector<std::size_t>& sorted,
                           std::int64_t today) {
  struct Members {
    GroupKey key;
    std::vector<std::size_t> entries;
  };
  std::vector<Members> groups;
  std::map<GroupKey, std::size_t> index_of;
  for (const std::size_t e : sorted) {
    GroupKey key = group_key_for(tab.entries[e], tab.group_by, today);
    // The map gives each key's position in `groups` as first seen. Sorting the groups makes these
    // positions stale, so the map must not be used after that.
    auto [it, fresh] = index_of.try_emplace(key, groups.size());
    if (fresh) groups.push_back(Members{std::move(key), {}});
    groups[it->second].entries.push_back(e);
  }
  std::stable_sort(groups.begin(), groups.end(), [&](const Members& a, const Members& b) {
    return compare_group_keys(a.key, b.key, tab.sort_ascending) < 0;
  });
  const auto folded_found = tab.folded_groups.find(folder);
  GroupedColumn out;
  for (Members& g : groups) {
    // A group held open shows its rows even when it is in the folded set. Both tests need the key,
    // so they come before it is moved into the output.
    const bool held_open = tab.group_held_open && tab.group_held_open->folder == folder && tab.group_held_open->key == g.key;
    const bool folded = !held_open && folded_found != tab.folded_groups.end() && folded_found->second.contains(g.key);
    const auto count = static_cast<std::uint32_t>(g.entries.size());
    out.groups.push_back(RowGroup{.key = std::move(g.key),
                                  .first_row = static_cast<std::uint32_t>(out.rows.size()),
                                  .row_count = count,
                                  .member_count = count,
                                  .folded = folded});
    if (folded) continue;
    for (const std::size_t e : g.entries) out.rows.push_back(static_cast<std::uint32_t>(e));
  }
  return out;
}

bool parent_is(std::string_view path, std::string_view folder) { return parent_folder_of(path) == folder; }

// Replaces the stack and clears all cursors, keeping paths and cursors equally long. Rows and
// groups are left as they were, so a rebuild_column_lists call has to follow.
void reset_stack(FileTab& tab, std::vector<Location> paths) {
  const std::size_t n = paths.size();
  tab.column_paths = std::move(paths);
  tab.column_cursors.assign(n, std::nullopt);
  note_change(tab, TabChange::Kind::ColumnsReset, n);
}

// The folders the user came up from, deepest last, when the breadcrumb still
// holds them and they form a chain below the location that the cursor
// (if any) starts.
std::optional<std::vector<Location>> breadcrumb_tail(const FileTab& tab) {
  if (tab.breadcrumb_base == tab.location) return std::nullopt;
  const auto k = breadcrumb_index_of_current(tab);
  if (!k || *k + 1 >= tab.breadcrumb_parts.size()) return std::nullopt;
  std::vector<Location> tail(tab.breadcrumb_parts.begin() + static_cast<std::ptrdiff_t>(*k + 1),
                             tab.breadcrumb_parts.end());
  // A cursor on anything but the first folder of the tail means the user has since gone elsewhere,
  // and the cursor takes precedence over the old trail.
  if (tab.cursor && *tab.cursor != tail.front()) return std::nullopt;
  std::string_view above = tab.location;
  for (const Location& part : tail) {
    // Each part must be a direct child of the one before it. Below "/a", the parts "/a/b" and
    // "/a/b/c" pass, while "/a/b/c" alone does not.
    if (!parent_is(part, above)) return std::nullopt;
    above = part;
  }
  return tail;
}

}  // namespace

// Builds both lists in locals and installs them together at the end, with one element per column
// in stack order, so that index i means the same column in column_paths, column_rows and
// column_group_lists.
void rebuild_column_lists(FileTab& tab, const base::Clock& clock, const std::vector<std::size_t>* location_sorted) {
  tab.groups_revision += 1;
  const std::int64_t today = local_today(clock);
  // Without columns nothing is filtered here: a filter's matching is not
  // cheap on a large folder.
  const std::optional<std::vector<bool>> passes =
      tab.column_paths.empty() ? std::nullopt : passing_entries(tab);
  std::vector<std::vector<std::uint32_t>> rows;
  std::vector<std::vector<RowGroup>> groups;
  rows.reserve(tab.column_paths.size());
  groups.reserve(tab.column_paths.size());
  for (const Location& folder : tab.column_paths) {
    std::vector<std::size_t> candidates;
    // The ready-made order covers all of the location's children, so it is usable only when
    // nothing is filtered out; otherwise the column is built from the children like the others.
    const bool given = location_sorted != nullptr && !passes && folder == tab.location;
    if (!given) {
      // A folder whose listing has not arrived has no children here and gives an empty column,
      // which still takes its place in the lists.
      if (const auto found = tab.children.find(folder); found != tab.children.end()) {
        for (const std::size_t e : found->second) {
          if (e < tab.entries.size() && (!passes || (*passes)[e])) candidates.push_back(e);
        }
      }
      sort_entry_indices(tab.entries, tab.sort_names, tab.sort_keys, tab.sort_key, tab.sort_ascending, tab.placement,
                         candidates);
    }
    const std::vector<std::size_t>& sorted = given ? *location_sorted : candidates;
    if (tab.group_by == GroupBy::None) {
      rows.emplace_back(sorted.begin(), sorted.end());
      // The empty group list keeps the two vectors aligned.
      groups.emplace_back();
      continue;
    }
    GroupedColumn grouped = group_column(tab, folder, sorted, today);
    rows.push_back(std::move(grouped.rows));
    groups.push_back(std::move(grouped.groups));
  }
  tab.column_rows = std::move(rows);
  tab.column_group_lists = std::move(groups);
}

// Restarts the stack when its first column is not the tab's location, then fills in what lies to
// the right. A cursor already set in the first column ends the work; otherwise the breadcrumb's
// folders are tried first, and failing that the tab's cursor is opened from column 0.
void sync_column_stack(FileTab& tab) {
  note_change(tab, TabChange::Kind::StageReset);
  if (tab.column_paths.empty() || tab.column_paths.front() != tab.location) {
    reset_stack(tab, {tab.location});
    note_change(tab, TabChange::Kind::ColumnsToStart);
    rebuild_column_lists(tab);
  }
  if (tab.column_cursors.front()) return;
  if (auto tail = breadcrumb_tail(tab)) {
    const std::size_t deeper = tail->size();
    std::vector<Location> paths{tab.location};
    paths.insert(paths.end(), tail->begin(), tail->end());
    reset_stack(tab, std::move(paths));
    // Each column highlights the folder shown to its right. Coming up from "/a/b/c" to "/a", the
    // columns are "/a", "/a/b" and "/a/b/c", with cursors "/a/b", "/a/b/c" and none; the active
    // column is 1, the one that lists the tab's cursor "/a/b/c".
    for (std::size_t c = 0; c + 1 < tab.column_paths.size(); ++c) tab.column_cursors[c] = tab.column_paths[c + 1];
    tab.active_column_index = deeper - 1;
    tab.cursor = tab.column_paths.back();
    note_change(tab, TabChange::Kind::ColumnsToEnd);
    rebuild_column_lists(tab);
    return;
  }
  if (!tab.cursor || !parent_is(*tab.cursor, tab.location)) return;
  const std::string cursor = *tab.cursor;
  const auto entry =
      std::find_if(tab.entries.begin(), tab.entries.end(), [&](const DirEntry& e) { return e.path == cursor; });
  const bool folder = entry != tab.entries.end() && entry->is_folder;
  // Opening a folder that is not loaded would mark its load as in flight, while the request to
  // start it would be dropped below.
  if (folder && !tab.children.contains(cursor)) return;
  // A loaded folder needs no listing, so no request comes back here.
  (void)open_in_column(tab, 0, cursor, folder);
}

Location column_folder_of(const FileTab& tab, bool use_active_column, std::size_t column) {
  if (tab.view_mode != ViewMode::Columns) return tab.location;
  const std::optional<std::size_t> i = use_active_column ? active_column(tab) : std::optional(column);
  if (!i || *i >= tab.column_paths.size()) return tab.location;
  return tab.column_paths[*i];
}

Location column_folder_path(const FileTab& tab, std::size_t column) { return column_folder_of(tab, false, column); }

}  // namespace quorin::fs
