/*
 * Answers questions about the columns view and opens or closes its columns. A column is an index
 * shared by several parallel vectors on the tab: paths and cursors are changed together here, and
 * rows and groups follow through rebuild_column_lists. A click on a row goes from
 * select_column_row to open_in_column, which cuts the columns to the right, moves the cursor, may
 * add a column and then rebuilds. A returned load request has to be started by the caller, since
 * the folder is already marked as loading.
 */
#include "fs/tabs/column_view.h"

#include <algorithm>
#include <utility>


namespace quorin::fs {

namespace {

const std::vector<std::size_t>* children_of(const FileTab& tab, std::string_view folder) {
  const auto found = tab.children.find(folder);
  return found == tab.children.end() ? nullptr : &found->second;
}

// Closes the columns right of `i`; their folders' loads are no longer
// wanted, except the one of a folder that opens again right away.
void cut_columns_after(FileTab& tab, std::size_t i, const std::string* reopened) {
  for (std::size_t k = i + 1; k < tab.column_paths.size(); ++k) {
    // This load stays in flight, so open_in_column finds it there and asks for no second listing.
    if (reopened != nullptr && tab.column_paths[k] == *reopened) continue;
    const auto load = tab.child_loads_in_flight.find(tab.column_paths[k]);
    if (load == tab.child_loads_in_flight.end()) continue;
    load->second.cancel();
    tab.child_loads_in_flight.erase(load);
  }
  tab.column_paths.resize(i + 1);
  tab.column_cursors.resize(i + 1);
  note_change(tab, TabChange::Kind::ColumnsCut, i + 1);
}

}  // namespace

std::optional<std::size_t> active_column(const FileTab& tab) {
  if (tab.column_paths.empty()) return std::nullopt;
  // With two columns an index of 3 gives 1. The empty case has to leave first, or the subtraction
  // would wrap around.
  return std::min(tab.active_column_index, tab.column_paths.size() - 1);
}

std::vector<std::uint32_t> column_entries(const FileTab& tab, std::size_t i) {
  // The built rows serve only while there is one list per column. When the counts differ, as
  // between a change of the stack and its rebuild, the folder's loaded children answer instead,
  // without the filter, sorting or folding.
  if (tab.column_rows.size() == tab.column_paths.size() && i < tab.column_rows.size()) return tab.column_rows[i];
  if (i >= tab.column_paths.size()) return {};
  std::vector<std::uint32_t> rows;
  if (const auto* children = children_of(tab, tab.column_paths[i])) {
    for (const std::size_t e : *children) rows.push_back(static_cast<std::uint32_t>(e));
  }
  return rows;
}

std::span<const RowGroup> column_groups(const FileTab& tab, std::size_t i) {
  if (tab.group_by == GroupBy::None || i >= tab.column_group_lists.size()) return {};
  return tab.column_group_lists[i];
}

std::optional<ColumnCursor> active_column_cursor(const FileTab& tab) {
  const std::size_t column = active_column(tab).value_or(0);
  const std::vector<std::uint32_t> rows = column_entries(tab, column);
  if (rows.empty()) return std::nullopt;
  // This stays the answer, with found false, when the column has no cursor or the highlighted
  // entry is not among its rows, for instance because its group is folded.
  ColumnCursor answer{.found = false, .row = 0, .column = column, .row_count = rows.size()};
  const auto* cursor = column < tab.column_cursors.size() && tab.column_cursors[column] ? &*tab.column_cursors[column]
                                                                                        : nullptr;
  if (cursor == nullptr) return answer;
  const auto at = std::find_if(rows.begin(), rows.end(), [&](std::uint32_t e) {
    return e < tab.entries.size() && tab.entries[e].path == *cursor;
  });
  if (at != rows.end()) {
    answer.found = true;
    answer.row = static_cast<std::size_t>(at - rows.begin());
  }
  return answer;
}

std::optional<ChildLoadRequest> open_in_column(FileTab& tab, std::size_t i, std::string path, bool open_new_column) {
  if (i >= tab.column_paths.size()) return std::nullopt;
  // Cutting comes first so that the new column lands directly right of `i`: with four columns and
  // `i` at 1, two remain and the new one gets index 2. The focus stays on column 1, where the item
  // was chosen.
  cut_columns_after(tab, i, open_new_column ? &path : nullptr);
  tab.column_cursors[i] = path;
  tab.cursor = path;
  tab.active_column_index = i;
  note_change(tab, TabChange::Kind::ColumnsToEnd);
  note_change(tab, TabChange::Kind::ItemZoomRestored);
  if (!open_new_column) {
    rebuild_column_lists(tab);
    return std::nullopt;
  }
  tab.column_paths.push_back(path);
  tab.column_cursors.emplace_back();
  note_change(tab, TabChange::Kind::ColumnOpened);
  std::optional<ChildLoadRequest> request;
  if (!tab.children.contains(path) && !tab.child_loads_in_flight.contains(path)) {
    base::CancelToken token;
    // The map keeps one copy of the token and the request carries another, which lets
    // cut_columns_after cancel a load that the caller started.
    tab.child_loads_in_flight.emplace(path, token);
    request = ChildLoadRequest{.path = std::move(path), .cancel = std::move(token)};
  }
  rebuild_column_lists(tab);
  return request;
}

std::optional<ChildLoadRequest> select_column_row(FileTab& tab, std::size_t i, std::size_t row) {
  const std::vector<std::uint32_t> rows = column_entries(tab, i);
  if (rows.empty()) return std::nullopt;
  // Row 9 of a column with 4 rows becomes row 3. An empty column has already returned, so the
  // subtraction cannot wrap.
  row = std::min(row, rows.size() - 1);
  const std::uint32_t entry = rows[row];
  if (entry >= tab.entries.size()) return std::nullopt;
  const bool folder = tab.entries[entry].is_folder;
  auto request = open_in_column(tab, i, tab.entries[entry].path, folder);
  // Noted after the opening, and with the clamped row rather than the one asked for.
  note_change(tab, TabChange::Kind::ColumnRowOpened, i, row);
  return request;
}

std::optional<std::size_t> last_column_selection(const FileTab& tab) {
  if (tab.column_cursors.empty() || !tab.column_cursors.back()) return std::nullopt;
  const std::string& cursor = *tab.column_cursors.back();
  const auto at =
      std::find_if(tab.entries.begin(), tab.entries.end(), [&](const DirEntry& e) { return e.path == cursor; });
  // A highlighted folder gives none, as does a path that is no longer among the entries.
  if (at == tab.entries.end() || at->is_folder) return std::nullopt;
  return static_cast<std::size_t>(at - tab.entries.begin());
}

std::vector<std::string> active_column_items(const FileTab& tab) {
  std::vector<std::string> paths;
  const auto column = active_column(tab);
  if (!column) return paths;
  for (const std::uint32_t e : column_entries(tab, *column)) {
    if (e < tab.entries.size()) paths.push_back(tab.entries[e].path);
  }
  return paths;
}

std::optional<std::size_t> active_column_current_index(const FileTab& tab) {
  const auto cursor = active_column_cursor(tab);
  if (!cursor || !cursor->found) return std::nullopt;
  return cursor->row;
}

}  // namespace quorin::fs
