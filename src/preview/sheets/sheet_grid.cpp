/*
 * Lays out a sheet in two walks over the same cells. The first finds the bounding box of the
 * non-empty cells; the second writes display texts into a window at its top left corner. Memory
 * and copying depend on that window, not on the repeat counts a file declares.
 */
#include "preview/sheets/sheet_grid.h"

#include <algorithm>
#include <limits>

namespace quorin::preview {

namespace {

// The first positions start at the maximum so that any counted cell lowers them. Counted positions
// stay far below it, so a first_row still at the maximum means no cell was seen.
struct UsedRange {
  std::uint64_t first_row = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t first_col = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t last_row = 0;
  std::uint64_t last_col = 0;
  bool empty() const { return first_row == std::numeric_limits<std::uint64_t>::max(); }
};

// Positions and repeat counts beyond any real sheet come only from damaged
// or crafted files; such cells are left out so no sum can overflow.
constexpr std::uint64_t kMaxPosition = 1ULL << 40;

// Both walks use this one test, so the second writes only cells the first has measured.
bool is_counted(std::uint64_t row, std::uint64_t col, std::uint64_t rows, std::uint64_t cols, const CellValue& value) {
  return !is_empty_value(value) && rows > 0 && cols > 0 && row < kMaxPosition && col < kMaxPosition &&
         rows < kMaxPosition && cols < kMaxPosition;
}

// Totals can exceed 32 bits; they stop at the maximum instead of wrapping to a small number.
std::uint32_t clamp_u32(std::uint64_t value) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

std::optional<SheetPreview> build_sheet_preview(std::vector<std::string> names, std::uint64_t sheet,
                                                const SheetWalk& walk) {
  UsedRange range;
  const bool read =
      walk([&](std::uint64_t row, std::uint64_t col, std::uint64_t rows, std::uint64_t cols, const CellValue& value) {
        if (!is_counted(row, col, rows, cols, value)) return;
        range.first_row = std::min(range.first_row, row);
        range.first_col = std::min(range.first_col, col);
        // The last row is inclusive: row 4 repeated 3 times ends at row 6.
        range.last_row = std::max(range.last_row, row + rows - 1);
        range.last_col = std::max(range.last_col, col + cols - 1);
      });
  if (!read) return std::nullopt;

  SheetPreview preview;
  preview.sheet_names = std::move(names);
  preview.sheet = sheet;
  // A sheet without content is no failure; it keeps its names and index and has no rows.
  if (range.empty()) return preview;
  const std::uint64_t total_rows = range.last_row - range.first_row + 1;
  const std::uint64_t total_cols = range.last_col - range.first_col + 1;
  preview.total_rows = clamp_u32(total_rows);
  preview.total_cols = clamp_u32(total_cols);
  preview.shown_cols = static_cast<std::uint32_t>(std::min<std::uint64_t>(total_cols, kSheetCols));
  preview.first_row = clamp_u32(range.first_row);
  preview.first_col = clamp_u32(range.first_col);
  preview.rows.resize(std::min<std::uint64_t>(total_rows, kSheetRows));

  const std::uint64_t row_end = range.first_row + preview.rows.size();
  const std::uint64_t col_end = range.first_col + preview.shown_cols;
  const bool again =
      walk([&](std::uint64_t row, std::uint64_t col, std::uint64_t rows, std::uint64_t cols, const CellValue& value) {
        if (!is_counted(row, col, rows, cols, value)) return;
        const std::uint64_t top = std::max(row, range.first_row);
        // Ends are exclusive here. With a row_end of 502, a cell at row 500 repeated 1000 times
        // fills just rows 500 and 501.
        const std::uint64_t bottom = std::min(row + rows, row_end);
        const std::uint64_t left = std::max(col, range.first_col);
        const std::uint64_t right = std::min(col + cols, col_end);
        if (top >= bottom || left >= right) return;
        const SheetCell cell = cell_text(value);
        for (std::uint64_t r = top; r < bottom; ++r) {
          std::vector<SheetCell>& cells = preview.rows[r - range.first_row];
          // A row grows only as far right as a cell reaches; the gaps before it hold default
          // cells.
          if (cells.size() < right - range.first_col) cells.resize(right - range.first_col);
          for (std::uint64_t c = left; c < right; ++c) cells[c - range.first_col] = cell;
        }
      });
  if (!again) return std::nullopt;
  // Blank cells at the end are dropped, so rows differ in length and may be shorter than
  // shown_cols. Blanks between filled cells stay.
  for (std::vector<SheetCell>& cells : preview.rows) {
    while (!cells.empty() && cells.back().text.empty() && !cells.back().numeric) cells.pop_back();
  }
  return preview;
}

}  // namespace quorin::preview
