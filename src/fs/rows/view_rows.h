#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// Derives the tab's rows, groups, counts, flat order and invalid-filter
// flag from its entries, filter, sort, expanded folders, show switches and
// grouping. `clock` gives "today" for date groups.
void rebuild_view(FileTab& tab, const base::Clock& clock = base::system_clock());

// The rows of an unfiltered expanded-mode tab from its flat order as it
// stands (already sorted): the shown kinds, the counts and the groups.
void rows_from_flat_order(FileTab& tab, const base::Clock& clock = base::system_clock());
// The same after entries were merged into a flat order whose counts were
// right before: the counts grow by the merged folders and files instead of
// being recounted over every entry.
void rows_after_merge(FileTab& tab, std::uint64_t folders_added, std::uint64_t files_added,
                      const base::Clock& clock = base::system_clock());

// `rebuild_view`, then the footer text; the view's count labels follow.
void rebuild_and_relabel(FileTab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());

// Appends the folder's children in sort order at `depth`, each expanded
// sub-folder followed by its own rows one level deeper. Returns the
// folder's children in that order.
std::vector<std::size_t> append_tree_rows(const FileTab& tab, std::string_view folder, std::uint32_t depth,
                                          std::vector<ViewRow>& rows);

// How many rows a folder's expanded subtree adds.
std::size_t expanded_row_count(const FileTab& tab, std::string_view folder);

// Arranges the rows into groups by the tab's grouping; folded groups keep
// only their header.
void group_rows(FileTab& tab, const base::Clock& clock = base::system_clock());

// The rows [start, end) a group shows: none for a folded group.
std::pair<std::size_t, std::size_t> group_item_range(const RowGroup& group, std::size_t row_count);

// Whether the row's folder can be opened in place in the details tree.
bool can_expand_entry(const FileTab& tab, std::size_t row);

// Width over height of the image a row shows, within 1/3..3; 1 when unknown.
float row_image_aspect(const FileTab& tab, std::size_t row);

}  // namespace quorin::fs
