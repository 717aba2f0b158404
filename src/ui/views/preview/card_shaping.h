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
inline constexpr std::uint64_t kTextShapeMargin = 200;
inline constexpr std::size_t kSheetShapeMargin = 60;

// Prepares lines [first, end) of the text for painting at `font_size`:
// when the kept window already holds them nothing is shaped; otherwise the
// window moves to cover them with the margin, keeping the lines it already
// had. A new font size starts the window over. While the text wraps, each
// line shaped gives the wrap index its real row count. Returns the lines
// shaped.
std::size_t shape_text_window(preview::TextPreview& text, std::uint64_t first, std::uint64_t end, float font_size,
                              const CardTextShaper& shape);

// Whether the text wraps and at which width, for a card `card_width` wide:
// with `wrap` on, lines wrap at the card width less its padding and the
// gutter for the line count, unless that leaves less than 8 digit widths.
struct TextWrap {
  bool on = false;
  float width = 0;
  bool operator==(const TextWrap&) const = default;
};
TextWrap text_wrap_for(const preview::TextPreview& text, bool wrap, float card_width, float digit_width);

// Applies the wrap to the entry: wrapping starts (rows first estimated
// from the lines' widths in columns of `column_width`), stops, or moves to
// a width 0.5 px or more away; each change forgets the shaped lines. True
// when the wrapping changed.
bool apply_text_wrap(preview::TextPreview& text, TextWrap wrap, float column_width);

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
