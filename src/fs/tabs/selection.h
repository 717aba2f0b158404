#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// A tab's selection, cursor and range ends. Items are named by their entry
// path, so a selection outlives re-sorting, regrouping and filtering.
// Every change of the selection except the single-item primitives rewrites
// the tab's footer text.

// ---- Reading ----

// The items the user sees, in order: the rows' paths, or in the columns
// view the active column's items.
std::vector<std::string> items_in_view_order(const FileTab& tab);
// Where a path is among items.
std::optional<std::size_t> position_in(const std::vector<std::string>& items, std::string_view path);

std::optional<std::size_t> row_of_path(const FileTab& tab, std::string_view path);
bool has_row_named(const FileTab& tab, std::string_view path);
std::optional<std::size_t> cursor_row(const FileTab& tab);
std::size_t cursor_row_or_first(const FileTab& tab);
// The entry whose path is the cursor.
std::optional<std::size_t> focus_name_index(const FileTab& tab);
bool is_selected_or_cursor(const FileTab& tab, std::string_view path);
bool all_rows_selected(const FileTab& tab);
// The items a file action applies to: the shown items that are selected or
// are the cursor, in view order, then the selected entries not among them,
// in entry order; with none of these, the cursor alone.
std::vector<std::string> action_targets(const FileTab& tab);

// How much of a group's rows is selected: 0 none (or no such group), 1
// some, 2 all. Looks at no more than the first 2048 rows of the group.
inline constexpr std::size_t kGroupSelectionScanLimit = 2048;
std::uint8_t group_selection_state(const FileTab& tab, std::size_t group);
// The same for group `group` of the columns view's column `column`.
std::uint8_t column_group_selection_state(const FileTab& tab, std::size_t column, std::size_t group);
// The selected entries among the loaded descendants of a folder.
std::size_t selected_descendant_count(const FileTab& tab, std::string_view folder);

struct RangeState {
  std::optional<std::string> anchor;
  std::optional<std::string> end;
};
void restore_range_state(FileTab& tab, RangeState state);

// Whether the folder holding `path` was listed into the tab.
bool is_parent_loaded(const FileTab& tab, std::string_view path);
// Keeps a cursor or range end across a refresh: the path when the new
// listing has it; none when it is gone; none, and kept in `deferred` to try
// again, when its folder is not loaded yet.
std::optional<std::string> carry_over_path(const FileTab& tab, const std::optional<std::string>& path,
                                           const std::set<std::string, std::less<>>& present,
                                           std::optional<std::string>& deferred);

// The text of the folder holding `path`.
std::string_view parent_folder_of(std::string_view path);

// ---- Changing ----

void set_cursor_row(FileTab& tab, std::size_t row);
void move_cursor(FileTab& tab, std::int32_t n);
// Selects or deselects an item with all its loaded descendants.
void set_item_selected(FileTab& tab, std::string_view path, bool on);
void toggle_item(FileTab& tab, const TabContext& ctx, std::string_view path);
void select_range_in_rows(FileTab& tab, const TabContext& ctx, std::string_view path, bool on);
// Extends the range from the anchor to the item at `index` of
// `items_in_view_order`; false past the end.
bool extend_range_to(FileTab& tab, const TabContext& ctx, std::size_t index);
void select_all_rows(FileTab& tab, const TabContext& ctx);
// False when there was nothing to clear.
bool clear_selection(FileTab& tab, const TabContext& ctx);
void replace_selection(FileTab& tab, const TabContext& ctx, const std::vector<std::string>& plain_paths,
                       const std::vector<std::string>& paths);
void clear_range_anchor(FileTab& tab);

}  // namespace quorin::fs
