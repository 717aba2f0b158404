#pragma once

#include <cstddef>
#include <string_view>

#include "fs/tabs/file_tab.h"
#include "store/dirstats/dir_stats.h"

namespace quorin::fs {

// Puts a folder's statistics into the tab's folder entry with that path
// (trying `index_hint` first); the view reshapes the row's three statistics
// cells when the row is shaped. False when the tab has no such folder.
bool apply_folder_stats(FileTab& tab, std::string_view path, std::size_t index_hint, const store::DirStats& stats);

}  // namespace quorin::fs
