#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "preview/sheets/sheet_cell_text.h"
#include "preview/sheets/sheet_preview.h"

namespace quorin::preview {

// Receives a sheet's cells: the 0-based row and column of the first, how
// many rows and columns repeat it (1 and 1 for a plain cell) and its value.
using CellSink = std::function<void(std::uint64_t row, std::uint64_t col, std::uint64_t rows, std::uint64_t cols,
                                    const CellValue& value)>;
// Hands every cell of one sheet to the sink; false when the sheet cannot be
// read. It is walked twice: once for the used range, once for the cells.
using SheetWalk = std::function<bool(const CellSink& sink)>;

// The preview of the walked sheet: the used range (the bounding box of the
// non-empty cells) and its first 500 rows by 64 columns as display texts.
// Repeated cells are counted, never laid out beyond what is kept.
std::optional<SheetPreview> build_sheet_preview(std::vector<std::string> names, std::uint64_t sheet,
                                                const SheetWalk& walk);

}  // namespace quorin::preview
