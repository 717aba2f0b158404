/*
 * Keeps the window's selection bar in step with the selected cells. follow_sheet_selection clamps
 * the source's selection to the sheet, names it, and compares the result with the bar it already
 * has, so labels are shaped only when something differs. The clamp keeps which corner is which,
 * because the last one is the cursor cell whose text the bar shows.
 */
#include "ui/views/preview/sheet_selection_bar.h"

#include <algorithm>

#include "text/shape_text.h"
#include "ui/views/preview/cell_reference.h"

namespace quorin::ui {

namespace {

bool same_cells(const fs::SheetSelection& a, const fs::SheetSelection& b) {
  return a.first_row == b.first_row && a.first_column == b.first_column && a.last_row == b.last_row &&
         a.last_column == b.last_column;
}

// Indexes count from the start of the used range; they are widened to 64 bits before the offset is
// added.
std::string cell_name(const preview::SheetPreview& sheet, std::size_t row, std::size_t column) {
  return cell_reference(std::uint64_t{sheet.first_row} + row, std::uint64_t{sheet.first_col} + column);
}

}  // namespace

std::optional<std::size_t> clamp_index(std::size_t value, std::size_t count) {
  // With no items, count - 1 would wrap to the largest index.
  if (count == 0) return std::nullopt;
  return std::min(value, count - 1);
}

std::optional<fs::SheetSelection> clamp_sheet_selection(const fs::SheetSelection& selection,
                                                        const preview::SheetPreview& sheet) {
  const std::size_t rows = sheet.rows.size();
  const std::size_t cols = sheet.shown_cols;
  const auto r0 = clamp_index(selection.first_row, rows), r1 = clamp_index(selection.last_row, rows);
  const auto c0 = clamp_index(selection.first_column, cols), c1 = clamp_index(selection.last_column, cols);
  if (!r0 || !r1 || !c0 || !c1) return std::nullopt;
  return fs::SheetSelection{.first_row = *r0, .first_column = *c0, .last_row = *r1, .last_column = *c1, .set = true};
}

std::string selection_reference(const fs::SheetSelection& s, const preview::SheetPreview& sheet) {
  // Rows and columns are sorted separately, so a range dragged from row 3, column 0 to row 0,
  // column 2 is named by (0, 0) and (3, 2), neither of them a dragged corner.
  const std::size_t top = std::min(s.first_row, s.last_row), bottom = std::max(s.first_row, s.last_row);
  const std::size_t left = std::min(s.first_column, s.last_column), right = std::max(s.first_column, s.last_column);
  std::string name = cell_name(sheet, top, left);
  if (top != bottom || left != right) name += ":" + cell_name(sheet, bottom, right);
  return name;
}

// The view points into the sheet's text and must not outlive it. A row may be shorter than the
// shown columns, hence the second check.
std::string_view cursor_cell_text(const fs::SheetSelection& s, const preview::SheetPreview& sheet) {
  if (s.last_row >= sheet.rows.size()) return {};
  const std::vector<preview::SheetCell>& row = sheet.rows[s.last_row];
  return s.last_column < row.size() ? std::string_view(row[s.last_column].text) : std::string_view();
}

bool follow_sheet_selection(std::optional<SheetSelectionBar>& bar, const std::optional<SheetBarSource>& source,
                            text::FontContext& fonts) {
  const std::optional<fs::SheetSelection> cells =
      source && source->preview != nullptr ? clamp_sheet_selection(source->selection, *source->preview) : std::nullopt;
  if (!cells) {
    const bool had = bar.has_value();
    bar.reset();
    return had;
  }
  const preview::SheetPreview& sheet = *source->preview;
  std::string reference = selection_reference(*cells, sheet);
  // The name is compared as well, since the same indexes name other cells once the used range
  // starts elsewhere.
  if (bar && bar->pane_id == source->pane_id && bar->sheet == source->sheet && same_cells(bar->cells, *cells) &&
      bar->reference == reference) {
    return false;
  }
  // The reference is copied, not moved, because the label below it is shaped from the same string.
  bar = SheetSelectionBar{.pane_id = source->pane_id,
                          .sheet = source->sheet,
                          .cells = *cells,
                          .reference = reference,
                          .reference_label = text::shape_ui_label(fonts, reference),
                          .cell_label = text::shape_ui_label(fonts, cursor_cell_text(*cells, sheet))};
  return true;
}

}  // namespace quorin::ui
