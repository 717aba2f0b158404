#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "ui/views/file_view/shaped_row.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// The shaped rows each shown tab may keep when `visible_rows` rows are on
// screen over all panes: four screens' worth up to the default limit,
// and never less than the visible rows plus a margin of 256.
std::size_t row_shaping_budget(std::size_t visible_rows);

// Sets the tab's limit and drops its oldest shaped rows beyond it.
void set_shaped_row_limit(Tab& tab, std::size_t limit);

// One empty slot per entry and no shaping order: whenever the entries are
// replaced or the item font size changes.
void reset_row_cache(Tab& tab);

// One empty slot for each entry added since the cache last had one per
// entry (sub-folder rows landing), the shaped rows kept.
void grow_row_cache(Tab& tab);

// The labels of one entry's row: its name and cells, the secondary path
// when it is not empty, and the row's extra text when it has a non-empty one.
std::shared_ptr<ShapedRow> shape_row_labels(const fs::DirEntry& entry, std::string secondary,
                                            const ItemLabelShaper& shape, const ItemMetrics& metrics);

// Shapes the rows first <= r < end that are not cached yet, at the tab's
// item size, evicting the oldest shaped rows beyond the limit. A change
// of the item font size throws the cache and the tab's "…" away first.
void ensure_rows_shaped(Tab& tab, const TabContext& ctx, std::size_t first, std::size_t end);
// The same for the given entries (the columns view lists entries that are
// not among the tab's rows).
void ensure_entries_shaped(Tab& tab, const TabContext& ctx, std::span<const std::size_t> entries);

// Shapes again the folder-count, file-count and size cells of an entry's
// row when the row is shaped (after its statistics changed).
void reshape_stat_cells(Tab& tab, const TabContext& ctx, std::size_t entry);

// What a painter draws of an entry's row: the entry and its cached labels,
// or empty labels while the row is not shaped.
struct EntryRowRefs {
  const fs::DirEntry& entry;
  const TabLabel& name;
  const TabLabel& type;
  const TabLabel& size;
  const TabLabel& modified;
};
std::optional<EntryRowRefs> entry_row_refs(const Tab& tab, std::size_t entry);

// Shapes the title and item count of every group of the tab's view and of
// each column of its columns view when the groups changed or the item font
// size did; otherwise nothing.
void reshape_item_labels(Tab& tab, const TabContext& ctx);
// The shaped title and item count of group `group` of the columns view's
// column `column`: the empty label when either is out of range.
const TabLabel& column_group_label(const Tab& tab, std::size_t column, std::size_t group);
const TabLabel& column_group_count_label(const Tab& tab, std::size_t column, std::size_t group);

}  // namespace quorin::ui
