#pragma once

#include <optional>

#include "preview/sheets/sheet_preview.h"

// What any sheet a reader gives must be: the sheet shown is one of the
// workbook's, and no more rows and columns than a preview holds.
inline bool sheet_fits(const std::optional<quorin::preview::SheetPreview>& sheet) {
  using namespace quorin::preview;
  if (!sheet) return true;
  if (sheet->sheet >= sheet->sheet_names.size() || sheet->rows.size() > kSheetRows || sheet->shown_cols > kSheetCols ||
      sheet->shown_cols > sheet->total_cols) {
    return false;
  }
  for (const auto& row : sheet->rows) {
    if (row.size() > kSheetCols) return false;
  }
  return true;
}
