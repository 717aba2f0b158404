/*
 * Keeps a tab's selection, cursor and range anchor, and works out which items an action applies
 * to. All of these are held as paths, not row numbers, so they stay meaningful when rows are
 * rebuilt; row_path turns a row into its path and row_of_path searches the other way. Changes made
 * through set_item_selected carry a folder's listed descendants along. The functions that take a
 * TabContext refresh the status text after changing the selection, while set_item_selected leaves
 * that to its caller, so a batch refreshes it once.
 */
#include "fs/tabs/selection.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "fs/rows/view_rows.h"
#include "fs/tabs/column_view.h"
#include "fs/tabs/tab_status.h"

namespace quorin::fs {

namespace {

// Null for a row past the end or one whose entry index is out of range. The pointer refers into
// tab.entries and is good only until the entries change.
const std::string* row_path(const FileTab& tab, std::size_t row) {
  if (row >= tab.rows.size()) return nullptr;
  const std::uint32_t entry = tab.rows[row].entry;
  return entry < tab.entries.size() ? &tab.entries[entry].path : nullptr;
}

// Descendants first, each before its parent, then the item itself.
void set_subtree_selected(FileTab& tab, const std::string& path, bool on, std::size_t depth) {
  // A listing cannot nest deeper than a path is long; the bound only stops a
  // corrupt children map from recursing forever.
  constexpr std::size_t kMaxDepth = 4096;
  if (depth < kMaxDepth) {
    if (const auto found = tab.children.find(path); found != tab.children.end()) {
      const std::vector<std::size_t> kids = found->second;
      for (const std::size_t index : kids) {
        // An entry that carries its own folder's path is skipped, as it would recurse into itself.
        if (index < tab.entries.size() && tab.entries[index].path != path) {
          set_subtree_selected(tab, tab.entries[index].path, on, depth + 1);
        }
      }
    }
  }
  if (on) {
    // Descendants that are not in the children map are not added, so selecting a folder that was
    // never listed selects just its own path.
    tab.selection.insert(path);
  } else if (const auto it = tab.selection.find(path); it != tab.selection.end()) {
    tab.selection.erase(it);
  }
}

// Counts selected entries at every level below the folder, not the folder itself. An unselected
// folder on the way does not stop the count: with /a/b and /a/c/d selected, /a gives 2 even when
// /a/c is not selected.
std::size_t count_selected_below(const FileTab& tab, std::string_view folder, std::size_t depth) {
  const auto found = tab.children.find(folder);
  if (found == tab.children.end() || depth > 4096) return 0;
  std::size_t count = 0;
  for (const std::size_t index : found->second) {
    if (index >= tab.entries.size() || tab.entries[index].path == folder) continue;
    const std::string& path = tab.entries[index].path;
    if (tab.selection.contains(path)) ++count;
    count += count_selected_below(tab, path, depth + 1);
  }
  return count;
}

// Both ends are included, and a last index past the list stops at its end.
void select_index_range(FileTab& tab, const std::vector<std::string>& items, std::size_t first, std::size_t last,
                        bool on) {
  for (std::size_t i = first; i <= last && i < items.size(); ++i) set_item_selected(tab, items[i], on);
}

}  // namespace

std::optional<std::size_t> position_in(const std::vector<std::string>& items, std::string_view path) {
  const auto it = std::find(items.begin(), items.end(), path);
  if (it == items.end()) return std::nullopt;
  return static_cast<std::size_t>(it - items.begin());
}

// In the columns view just the active column counts. Elsewhere rows without an entry are skipped,
// so a position in the result can be smaller than the row number: if row 1 has no entry, the item
// of row 2 stands at position 1.
std::vector<std::string> items_in_view_order(const FileTab& tab) {
  if (tab.view_mode == ViewMode::Columns) return active_column_items(tab);
  std::vector<std::string> out;
  out.reserve(tab.rows.size());
  for (std::size_t r = 0; r < tab.rows.size(); ++r) {
    if (const std::string* path = row_path(tab, r)) out.push_back(*path);
  }
  return out;
}

std::optional<std::size_t> row_of_path(const FileTab& tab, std::string_view path) {
  for (std::size_t r = 0; r < tab.rows.size(); ++r) {
    if (const std::string* p = row_path(tab, r); p != nullptr && *p == path) return r;
  }
  return std::nullopt;
}

bool has_row_named(const FileTab& tab, std::string_view path) { return row_of_path(tab, path).has_value(); }

std::optional<std::size_t> cursor_row(const FileTab& tab) {
  if (!tab.cursor) return std::nullopt;
  return row_of_path(tab, *tab.cursor);
}

// Gives 0 for an empty list too, so the result is not proof that a row exists.
std::size_t cursor_row_or_first(const FileTab& tab) { return cursor_row(tab).value_or(0); }

// An index into tab.entries, not a row. It finds the cursor's entry even when no row shows it.
std::optional<std::size_t> focus_name_index(const FileTab& tab) {
  if (!tab.cursor) return std::nullopt;
  for (std::size_t i = 0; i < tab.entries.size(); ++i) {
    if (tab.entries[i].path == *tab.cursor) return i;
  }
  return std::nullopt;
}

bool is_selected_or_cursor(const FileTab& tab, std::string_view path) {
  return tab.selection.contains(path) || (tab.cursor && *tab.cursor == path);
}

bool all_rows_selected(const FileTab& tab) {
  if (tab.rows.empty()) return false;
  for (std::size_t r = 0; r < tab.rows.size(); ++r) {
    const std::string* path = row_path(tab, r);
    // A row without an entry counts as not selected, so it makes the answer false.
    if (path == nullptr || !tab.selection.contains(*path)) return false;
  }
  return true;
}

namespace {

// The items of `items_in_view_order` that pass `take`, then the selected
// entries not among them, in entry order.
template <typename Take>
std::vector<std::string> in_view_order_then_entries(const FileTab& tab, Take take) {
  std::vector<std::string> out;
  std::unordered_set<std::string> taken;
  for (std::string& path : items_in_view_order(tab)) {
    // The set copies the path before the move empties it, and lets a path through once even if the
    // view lists it twice.
    if (take(path) && taken.insert(path).second) out.push_back(std::move(path));
  }
  // Catches selected items that the view does not show, such as those in another column or under a
  // collapsed folder.
  for (const DirEntry& entry : tab.entries) {
    if (tab.selection.contains(entry.path) && taken.insert(entry.path).second) out.push_back(entry.path);
  }
  return out;
}

}  // namespace

// A cursor in view joins the selected items even when it is not selected itself: with /a selected
// and the cursor on /b, both are targets. A cursor out of view counts only when nothing else was
// found.
std::vector<std::string> action_targets(const FileTab& tab) {
  std::vector<std::string> out =
      in_view_order_then_entries(tab, [&](const std::string& path) { return is_selected_or_cursor(tab, path); });
  if (out.empty() && tab.cursor) out.push_back(*tab.cursor);
  return out;
}

namespace {

// 0 when none of the paths is selected, 2 when all are, else 1; reads no
// more than the first 2048.
template <class PathAt>
std::uint8_t selection_state_of(const FileTab& tab, std::size_t start, std::size_t end, PathAt path_at) {
  // Because of the limit, 2 means that all the items read are selected; one past the limit may
  // still be unselected.
  const std::size_t stop = std::min(end, start + kGroupSelectionScanLimit);
  bool any_on = false;
  bool any_off = false;
  for (std::size_t r = start; r < stop && !(any_on && any_off); ++r) {
    const std::string* path = path_at(r);
    (path != nullptr && tab.selection.contains(*path) ? any_on : any_off) = true;
  }
  // An empty range ends here as well and gives 0.
  if (!any_on) return 0;
  return any_off ? 1 : 2;
}

}  // namespace

std::uint8_t group_selection_state(const FileTab& tab, std::size_t group) {
  if (group >= tab.groups.size()) return 0;
  const auto [start, end] = group_item_range(tab.groups[group], tab.rows.size());
  return selection_state_of(tab, start, end, [&](std::size_t r) { return row_path(tab, r); });
}

std::uint8_t column_group_selection_state(const FileTab& tab, std::size_t column, std::size_t group) {
  const std::span<const RowGroup> groups = column_groups(tab, column);
  if (group >= groups.size()) return 0;
  const std::vector<std::uint32_t> entries = column_entries(tab, column);
  // The group's range indexes the column's own entry list, not tab.rows as in
  // group_selection_state.
  const auto [start, end] = group_item_range(groups[group], entries.size());
  return selection_state_of(tab, start, end, [&](std::size_t r) -> const std::string* {
    return entries[r] < tab.entries.size() ? &tab.entries[entries[r]].path : nullptr;
  });
}

std::size_t selected_descendant_count(const FileTab& tab, std::string_view folder) {
  return count_selected_below(tab, folder, 0);
}

void restore_range_state(FileTab& tab, RangeState state) {
  tab.range_anchor = std::move(state.anchor);
  tab.range_end = std::move(state.end);
}

// Works on the text alone and returns a view into the given path. "/a/b/" gives "/a", "/a" gives
// "/", "/" gives itself, and a name without a slash gives an empty view.
std::string_view parent_folder_of(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// While the tab is loading no folder counts as loaded, so a missing path is treated as not listed
// yet rather than gone.
bool is_parent_loaded(const FileTab& tab, std::string_view path) {
  return !tab.loading && tab.loaded_folders.contains(parent_folder_of(path));
}

// A path still present is returned. A missing one whose parent is not loaded goes into deferred to
// wait for that listing. A missing one whose parent is loaded is gone and is dropped, with
// deferred left as it was.
std::optional<std::string> carry_over_path(const FileTab& tab, const std::optional<std::string>& path,
                                           const std::set<std::string, std::less<>>& present,
                                           std::optional<std::string>& deferred) {
  if (!path) return std::nullopt;
  if (present.contains(*path)) return path;
  if (!is_parent_loaded(tab, *path)) deferred = path;
  return std::nullopt;
}

// A row without an entry leaves the cursor where it was.
void set_cursor_row(FileTab& tab, std::size_t row) {
  if (const std::string* path = row_path(tab, row)) tab.cursor = *path;
}

void move_cursor(FileTab& tab, std::int32_t n) {
  if (tab.rows.empty()) return;
  const auto row = cursor_row(tab);
  // Without a cursor on a visible row, any step lands on the first row, whatever its size or
  // direction.
  if (!row) {
    set_cursor_row(tab, 0);
    return;
  }
  const auto last = static_cast<std::int64_t>(tab.rows.size()) - 1;
  // Added in 64 bits and held to the list: from row 8 of 10, a step of 5 aims at 13 and stops at
  // 9.
  const std::int64_t target = std::clamp<std::int64_t>(static_cast<std::int64_t>(*row) + n, 0, last);
  set_cursor_row(tab, static_cast<std::size_t>(target));
}

void set_item_selected(FileTab& tab, std::string_view path, bool on) {
  set_subtree_selected(tab, std::string(path), on, 0);
}

void toggle_item(FileTab& tab, const TabContext& ctx, std::string_view path) {
  // The item's own state decides the direction, and its descendants all follow it, whatever mix
  // they were in.
  set_item_selected(tab, path, !tab.selection.contains(path));
  tab.range_anchor = std::string(path);
  // With the old end gone, the next extend_range_to starts a new range at this item and deselects
  // nothing from the former one.
  tab.range_end.reset();
  update_status_text(tab, ctx);
}

// The anchor stays put once set, so repeated calls measure from the same item. If the anchor or
// the path has no row, the selection does not change.
void select_range_in_rows(FileTab& tab, const TabContext& ctx, std::string_view path, bool on) {
  if (!tab.range_anchor) {
    set_item_selected(tab, path, on);
    tab.range_anchor = std::string(path);
    tab.range_end.reset();
  } else if (const auto from = row_of_path(tab, *tab.range_anchor)) {
    if (const auto to = row_of_path(tab, path)) {
      std::vector<std::string> span;
      for (std::size_t r = std::min(*from, *to); r <= std::max(*from, *to); ++r) {
        if (const std::string* p = row_path(tab, r)) span.push_back(*p);
      }
      for (const std::string& p : span) set_item_selected(tab, p, on);
    }
  }
  update_status_text(tab, ctx);
}

// The index is a position in items_in_view_order, not a row number. Extending again replaces the
// previous range: with the anchor at 2 and the old end at 6, extending to 4 deselects 5 and 6 and
// selects 2 to 4.
bool extend_range_to(FileTab& tab, const TabContext& ctx, std::size_t index) {
  const std::vector<std::string> items = items_in_view_order(tab);
  if (index >= items.size()) return false;
  const auto anchor_at = tab.range_anchor ? position_in(items, *tab.range_anchor) : std::nullopt;
  std::size_t first = index;
  std::size_t last = index;
  if (anchor_at) {
    first = std::min(*anchor_at, index);
    last = std::max(*anchor_at, index);
  } else {
    // With no anchor, or one that is no longer in view, the item itself becomes the anchor of a
    // one-item range.
    tab.range_anchor = items[index];
  }
  if (anchor_at && tab.range_end) {
    if (const auto old_end = position_in(items, *tab.range_end)) {
      for (std::size_t i = std::min(*anchor_at, *old_end); i <= std::max(*anchor_at, *old_end); ++i) {
        if (i < first || i > last) set_item_selected(tab, items[i], false);
      }
    }
  }
  // Must follow the deselection, which takes descendants along. With folder F, F/x and F/y at 0 to
  // 2, the anchor at 2 and the end moving from 0 to 1, deselecting F also clears F/x and F/y, and
  // this step selects them again.
  select_index_range(tab, items, first, last, true);
  tab.range_end = items[index];
  update_status_text(tab, ctx);
  return true;
}

void select_all_rows(FileTab& tab, const TabContext& ctx) {
  // In the columns view this covers the active column, plus the listed descendants of its folders.
  for (const std::string& path : items_in_view_order(tab)) set_item_selected(tab, path, true);
  clear_range_anchor(tab);
  update_status_text(tab, ctx);
}

bool clear_selection(FileTab& tab, const TabContext& ctx) {
  // Dropped even when the result is false; otherwise paths waiting for a listing could become
  // selected after the user cleared everything.
  tab.pending_reveal.reset();
  if (tab.selection.empty() && !tab.range_anchor) return false;
  tab.selection.clear();
  clear_range_anchor(tab);
  update_status_text(tab, ctx);
  return true;
}

void replace_selection(FileTab& tab, const TabContext& ctx, const std::vector<std::string>& plain_paths,
                       const std::vector<std::string>& paths) {
  tab.pending_reveal.reset();
  tab.selection.clear();
  // These go in exactly as given, without their descendants; the paths of the next loop bring
  // theirs along.
  for (const std::string& path : plain_paths) tab.selection.insert(path);
  for (const std::string& path : paths) set_item_selected(tab, path, true);
  update_status_text(tab, ctx);
}

void clear_range_anchor(FileTab& tab) {
  tab.range_anchor.reset();
  tab.range_end.reset();
}

}  // namespace quorin::fs
