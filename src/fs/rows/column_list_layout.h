#pragma once

#include <cstddef>

#include "fs/rows/list_layout.h"
#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// The list of one column of the columns view: one row per item the column
// lists, at the tab's row height, without group headers.
ListLayout column_list_layout(const FileTab& tab, std::size_t column);

}  // namespace quorin::fs
