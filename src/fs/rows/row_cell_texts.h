#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "fs/listing/dir_entry.h"
#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// The texts of an entry's details row: 0 name (as drawn, see visible_name), 1 type, 2 modified time,
// 3 detail text, 4 and 5 the folder and file counts below a folder, 6 its
// size. A volume row has its drive text in 2 (This PC's "Type" column), its
// file-system label in 1, free and total space in 4 and 5, and an extra
// dash; a device's root has its drive text in 2 and dashes for the rest.
// Formatting only: nothing is read from disk.
struct RowCellTexts {
  std::array<std::string, 7> cells;
  std::optional<std::string> extra;
};

RowCellTexts row_cell_texts(const DirEntry& entry, std::string_view type_text);

// Cells 4, 5 and 6 of a folder or file: "…" while a folder is being
// counted, "Not calculated" when it will not be, its counts and size once
// known; empty counts and the size of a file.
std::array<std::string, 3> stat_cell_texts(const DirEntry& entry);

// The second line of an entry's row: for an item of the merged Trash the
// folder it came from; otherwise the folder below the tab's own that holds
// it (empty for the tab's own folder).
std::string entry_secondary_path(const FileTab& tab, std::size_t entry);

}  // namespace quorin::fs
