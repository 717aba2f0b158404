#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/clock.h"
#include "fs/listing/child_loads.h"
#include "fs/rows/view_row.h"
#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// The columns view: the tab's folder first, then one column per folder
// opened from the column to its left. All columns share the tab's entries;
// each column lists the children of its folder.

// The column with the keyboard focus, clamped to the last column; none
// without columns.
std::optional<std::size_t> active_column(const FileTab& tab);

// The entry indices column `i` lists, in its order.
std::vector<std::uint32_t> column_entries(const FileTab& tab, std::size_t i);
// Column `i`'s groups; empty without grouping or past the last column.
std::span<const RowGroup> column_groups(const FileTab& tab, std::size_t i);
// Where the active column's highlighted entry is among its rows.
struct ColumnCursor {
  bool found = false;
  std::size_t row = 0;  // meaningful when found
  std::size_t column = 0;
  std::size_t row_count = 0;
  bool operator==(const ColumnCursor&) const = default;
};
// None when the active column lists nothing.
std::optional<ColumnCursor> active_column_cursor(const FileTab& tab);

// Highlights `path` in column `i`, closing every column to its right (and
// cancelling their loads); with `open_new_column` the path opens as the next
// column. Returns the listing to start when that folder is neither loaded
// nor loading; none otherwise, and none when `i` is no column. The view
// scrolls on to the last column.
std::optional<ChildLoadRequest> open_in_column(FileTab& tab, std::size_t i, std::string path, bool open_new_column);
// Opens row `row` of column `i` (clamped to its last row): a folder as a new
// column, a file highlighted; the view scrolls the column up to the row if
// needed.
std::optional<ChildLoadRequest> select_column_row(FileTab& tab, std::size_t i, std::size_t row);

// The entry the last column highlights, when it is a file.
std::optional<std::size_t> last_column_selection(const FileTab& tab);

// The paths the active column lists, in its order.
std::vector<std::string> active_column_items(const FileTab& tab);
// The row of the active column's highlighted entry.
std::optional<std::size_t> active_column_current_index(const FileTab& tab);

// The folder a column shows: outside the columns view the tab's location;
// else the active column's folder (when asked) or column `column`'s, the
// location when that column does not exist.
Location column_folder_of(const FileTab& tab, bool use_active_column, std::size_t column);
// The folder column `column` shows (see column_folder_of).
Location column_folder_path(const FileTab& tab, std::size_t column);

// Rebuilds every column's rows and groups from the column stack: the
// folder's loaded children, filtered, sorted and grouped like the tab.
// `location_sorted`, when given, is the location's children sorted the
// tab's way already, which a column of the location with nothing filtered
// out takes as they are.
void rebuild_column_lists(FileTab& tab, const base::Clock& clock = base::system_clock(),
                          const std::vector<std::size_t>* location_sorted = nullptr);
// Brings the column stack in line with the tab's folder and cursor,
// reopening the folders the user came up from when the breadcrumb knows
// them.
void sync_column_stack(FileTab& tab);

}  // namespace quorin::fs
