/*
 * Files finished spreadsheet reads by key: a result leaves the in-flight set and lands in the
 * cache or the failed set, and either of these makes the key done.
 */
#include "preview/sheets/sheet_cache.h"

#include <algorithm>

#include "preview/text/text_view_rows.h"

namespace quorin::preview {

bool is_sheet_in_flight(const SheetPreviewFields& state, std::uint64_t key) {
  return state.sheet_in_flight.contains(key);
}

bool is_sheet_done(const SheetPreviewFields& state, std::uint64_t key) {
  return state.sheet_cache.contains(key) || state.sheet_failed.contains(key);
}

// Rows may be shorter than shown_cols; columns they lack keep the minimum. A widest text of 10
// units gives 10, one of 80 gives 42.
std::vector<float> sheet_column_widths(const SheetPreview& sheet) {
  std::vector<float> widths(sheet.shown_cols, kMinColumnWidth);
  for (const auto& row : sheet.rows) {
    for (std::size_t col = 0; col < row.size() && col < widths.size(); ++col) {
      const auto chars = static_cast<float>(std::min<std::uint64_t>(text_columns(row[col].text), 42));
      widths[col] = std::max(widths[col], std::min(chars, kMaxColumnWidth));
    }
  }
  return widths;
}

void apply_sheet_result(SheetPreviewFields& state, SheetPreviewResult result) {
  state.sheet_in_flight.erase(result.key);
  if (!result.sheet) {
    state.sheet_failed.insert(result.key);
    return;
  }
  // The widths are measured before the sheet is moved into the cache.
  result.sheet->col_widths = sheet_column_widths(*result.sheet);
  state.sheet_cache.insert_or_assign(result.key, std::move(*result.sheet));
}

}  // namespace quorin::preview
