#pragma once

#include <cstddef>
#include <string>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// A tab keeps at most this many shaped rows; the oldest shaped go first.
inline constexpr std::size_t kRowCacheCapacity = 4096;

// One empty slot per entry and no shaping order.
void reset_row_cache(FileTab& tab);

// The second line of an entry's row: the folder below the tab's own that
// holds it (empty for the tab's own folder).
std::string entry_secondary_path(const FileTab& tab, std::size_t entry);

// Shapes the rows first <= r < end that are not cached yet, evicting the
// oldest shaped rows beyond the capacity. A change of the item font size
// throws the cache away first.
void ensure_rows_shaped(FileTab& tab, const TabContext& ctx, std::size_t first, std::size_t end, float font_size);

}  // namespace quorin::fs
