#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "fs/rows/shaped_row.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// A tab keeps at most this many shaped rows unless the frame gives it
// another limit; the oldest shaped go first.
inline constexpr std::size_t kShapedRowLimit = 4096;

// The shaped rows each shown tab may keep when `visible_rows` rows are on
// screen over all panes: four screens' worth up to the default limit,
// and never less than the visible rows plus a margin of 256.
std::size_t row_shaping_budget(std::size_t visible_rows);

// Sets the tab's limit and drops its oldest shaped rows beyond it.
void set_shaped_row_limit(FileTab& tab, std::size_t limit);

// One empty slot per entry and no shaping order: whenever the entries are
// replaced or the item font size changes.
void reset_row_cache(FileTab& tab);

// The second line of an entry's row: for an item of the merged Trash the
// folder it came from; otherwise the folder below the tab's own that holds
// it (empty for the tab's own folder).
std::string entry_secondary_path(const FileTab& tab, std::size_t entry);

// The labels of one entry's row: its name and cells, the secondary path
// when it is not empty, and the row's extra text when it has a non-empty one.
std::shared_ptr<ShapedRow> shape_row_labels(const DirEntry& entry, std::string secondary, const ItemLabelShaper& shape,
                                            const ItemMetrics& metrics);

// Shapes the rows first <= r < end that are not cached yet, at the tab's
// item size, evicting the oldest shaped rows beyond the limit. A change
// of the item font size throws the cache and the tab's "…" away first.
void ensure_rows_shaped(FileTab& tab, const TabContext& ctx, std::size_t first, std::size_t end);
// The same for the given entries (the columns view lists entries that are
// not among the tab's rows).
void ensure_entries_shaped(FileTab& tab, const TabContext& ctx, std::span<const std::size_t> entries);

// Shapes again the folder-count, file-count and size cells of an entry's
// row when the row is shaped (after its statistics changed).
void reshape_stat_cells(FileTab& tab, const TabContext& ctx, std::size_t entry);

// What a painter draws of an entry's row: the entry and its cached labels,
// or empty labels while the row is not shaped.
struct EntryRowRefs {
  const DirEntry& entry;
  const TabLabel& name;
  const TabLabel& type;
  const TabLabel& size;
  const TabLabel& modified;
};
std::optional<EntryRowRefs> entry_row_refs(const FileTab& tab, std::size_t entry);

// Shapes the title and item count of every group of the tab's view when
// the groups changed or the item font size did; otherwise nothing.
void reshape_item_labels(FileTab& tab, const TabContext& ctx);

}  // namespace quorin::fs
