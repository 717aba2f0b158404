#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "preview/sheets/sheet_preview.h"
#include "preview/text/text_preview.h"
#include "text/text_layout.h"

namespace quorin::ui {

// Shapes one text of a card (a line, a cell, a sheet name) for painting.
using CardTextShaper = std::function<text::TextLayout(std::string_view)>;

// Lines and rows kept shaped beyond the visible ones on each side, so a
// short scroll shapes nothing.
inline constexpr std::uint64_t kTextShapeMargin = 64;
inline constexpr std::size_t kSheetShapeMargin = 32;

// Prepares lines [first, end) of the text for painting at `font_size`:
// when the kept window already holds them nothing is shaped; otherwise the
// window moves to cover them with the margin, keeping the lines it already
// had. A new font size starts the window over. Returns the lines shaped.
std::size_t shape_text_window(preview::TextPreview& text, std::uint64_t first, std::uint64_t end, float font_size,
                              const CardTextShaper& shape);

// The texts of a sheet's fixed labels, in the current language.
struct SheetLabelTexts {
  std::string empty;
  std::string cut_notice;  // empty when the sheet is shown whole
};
SheetLabelTexts sheet_label_texts(const preview::SheetPreview& sheet);

// Prepares the sheet's column letters, sheet names and notes once per font
// size (`label`), and the cell labels of rows [first_row, end_row) with the
// margin (`cell`), the same way as a text window. Returns the texts shaped.
std::size_t shape_sheet_fixed_labels(preview::SheetPreview& sheet, float font_size, const CardTextShaper& label);
std::size_t shape_sheet_rows(preview::SheetPreview& sheet, std::size_t first_row, std::size_t end_row,
                             const CardTextShaper& cell);

// Forgets every shaped text of the card, so the next frame shapes again
// (a new size or language).
void drop_shaped_text(preview::TextPreview& text);
void drop_shaped_sheet(preview::SheetPreview& sheet);

}  // namespace quorin::ui
