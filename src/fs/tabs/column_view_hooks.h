#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// What the selection, cursor and gallery code asks of the columns view.
// The columns view keeps its own per-column lists; until they are built
// these answer from the column stack alone: no column lists items, so the
// columns view has no current item and nothing to select by position.

// The paths the active column lists, in its order.
std::vector<std::string> active_column_items(const FileTab& tab);
// The position in the active column of the item the column view calls
// current.
std::optional<std::size_t> active_column_current_index(const FileTab& tab);
// The entry the last column highlights, when it is a file.
std::optional<std::size_t> last_column_selection(const FileTab& tab);
// The paths column `column` lists, in its order.
std::vector<std::string> column_entries(const FileTab& tab, std::size_t column);
// Brings the column stack in line with the cursor.
void sync_column_stack(FileTab& tab);
// Scrolls a column so its row `row` is in view.
void column_scroll_to_row(FileTab& tab, std::size_t column, std::size_t row);
// Rebuilds every column's list after the column stack changed.
void rebuild_column_lists(FileTab& tab);

}  // namespace quorin::fs
