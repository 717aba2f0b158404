#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "preview/sheets/sheet_cell_text.h"

namespace quorin::preview {

// (row, column) of a cell, counted from 0 as the workbook stores them.
using XlsCellAt = std::pair<std::uint32_t, std::uint32_t>;

// The boolean and error cells of one worksheet of a legacy workbook, read
// from its own records: the library that reads the rest hands booleans and
// error codes over as plain integers, which would show TRUE as 1 and
// #DIV/0! as 7. Plain boolean and error cells count, and formulas whose
// cached result is one. `sheet` counts worksheets only, from 0. Empty for
// anything that is not a readable legacy workbook.
std::map<XlsCellAt, CellValue> xls_bool_and_error_cells(std::string_view file, std::uint64_t sheet);

}  // namespace quorin::preview
