#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "fs/listing/dir_entry.h"

namespace quorin::fs {

// The texts of an entry's details row: 0 name, 1 type, 2 modified time,
// 3 detail text, 4 and 5 the folder and file counts below a folder, 6 its
// size; on volume rows 2 to 5 carry the volume's figures. Cell 7 exists on
// volume rows only. Formatting only: nothing is read from disk.
struct RowCellTexts {
  std::array<std::string, 7> cells;
  std::optional<std::string> extra;
};

RowCellTexts row_cell_texts(const DirEntry& entry, std::string_view type_text);

// Cells 4, 5 and 6 of a folder or file: "…" while a folder is being
// counted, "Not calculated" when it will not be, its counts and size once
// known; empty counts and the size of a file.
std::array<std::string, 3> stat_cell_texts(const DirEntry& entry);

}  // namespace quorin::fs
