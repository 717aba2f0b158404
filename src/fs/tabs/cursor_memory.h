#pragma once

#include <cstddef>

#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// How many folders a tab remembers its cursor for.
inline constexpr std::size_t kCursorMemoryLimit = 128;

// Remembers the cursor item for the tab's folder (most recent last; the
// oldest folder is forgotten past the limit). Nothing without a cursor.
void remember_cursor(FileTab& tab);

// Puts the cursor back on the item remembered for the tab's folder, when
// that item is still listed, and asks for it to be scrolled into view.
void restore_remembered_cursor(FileTab& tab);

}  // namespace quorin::fs
