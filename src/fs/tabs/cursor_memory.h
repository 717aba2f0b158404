#pragma once

#include <cstddef>

#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// How many folders a tab remembers its cursor for.
inline constexpr std::size_t kCursorMemoryLimit = 128;

// Called before the tab leaves its folder: forgets what was remembered for
// it, then remembers the cursor item when there is one (most recent last;
// the oldest folders are forgotten past the limit).
void remember_cursor(FileTab& tab);

// Called after the tab entered a folder: puts the cursor back on the item
// remembered for it, when that item is still listed.
void restore_remembered_cursor(FileTab& tab);

}  // namespace quorin::fs
