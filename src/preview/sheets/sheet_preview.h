#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin::text {
struct TextLayout;
}

namespace quorin::preview {

// Reading limits of a spreadsheet preview.
inline constexpr std::size_t kSheetRows = 500;
inline constexpr std::size_t kSheetCols = 64;

// A cell as the preview shows it. `numeric`: the value is a number,
// boolean, date, time or duration (shown right-aligned), not text, an error
// or empty.
struct SheetCell {
  std::string text;
  bool numeric = false;
  bool operator==(const SheetCell&) const = default;
};

using SharedLayout = std::shared_ptr<const text::TextLayout>;

// What the view shaped of a sheet for the rows around the visible ones, at
// `font_size` (0 while nothing is shaped): the column letters, the sheet
// names, the empty-sheet label, the notice of a sheet cut short, and the
// cell labels of rows [first_row, first_row + rows.size()), each row as
// long as its cells; a label may be missing.
struct SheetLabels {
  float font_size = 0.0F;
  std::vector<SharedLayout> columns;
  std::vector<SharedLayout> sheet_names;
  SharedLayout empty;
  SharedLayout cut_notice;
  std::uint64_t first_row = 0;
  std::vector<std::vector<SharedLayout>> rows;
};

// One sheet of a workbook, cut to the first 500 rows by 64 columns of its
// used range.
struct SheetPreview {
  std::vector<std::string> sheet_names;      // workbook order
  std::uint64_t sheet = 0;                   // the sheet shown
  std::vector<std::vector<SheetCell>> rows;  // trailing empty cells dropped
  std::uint32_t total_rows = 0;              // the used range's size (0 x 0 when empty)
  std::uint32_t total_cols = 0;
  std::uint32_t shown_cols = 0;   // min(total_cols, 64)
  // Where the used range starts on the sheet (0-based): rows and columns
  // are named from there.
  std::uint32_t first_row = 0;
  std::uint32_t first_col = 0;
  std::vector<float> col_widths;  // character units per shown column, set when applied
  // Empty when the entry is stored.
  SheetLabels labels;
};

struct SheetPreviewResult {
  std::string path;
  std::optional<SheetPreview> sheet;  // none when the sheet could not be read
  std::uint64_t key = 0;
};

}  // namespace quorin::preview
