#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The geometry both key pages share: header buttons and the 34-px rows with
// their small buttons at the right.
inline constexpr float kKeyRowHeight = 34;

// "‹ Back" at the panel's top left.
Rect key_page_back_rect(const text::TextLayout& back, const Rect& panel);
// "Reset All", its right edge 52 px inside the panel (the close box).
Rect key_page_reset_rect(const text::TextLayout& reset, const Rect& panel);
// The n-th visible row from the rows' top.
Rect key_page_row_rect(const Rect& panel, float rows_top, std::size_t n);
// Rows that fit below `rows_top`, at most `count`.
std::size_t key_page_visible_rows(const Rect& panel, float rows_top, std::size_t count);

// A page's shown rows laid out: `row_at(n)` lays out the n-th from the
// first visible one (none past the rows), for at most `shown` rows.
template <class Row, class RowAt>
std::vector<Row> lay_out_key_rows(std::size_t shown, RowAt row_at) {
  std::vector<Row> rows;
  for (std::size_t n = 0; n < shown; ++n) {
    std::optional<Row> row = row_at(n);
    if (!row) break;
    rows.push_back(*row);
  }
  return rows;
}

// A row's buttons from the right: "Default" when shown, then "Unbind" /
// "Yield" when shown; `text_right` is where the binding text ends.
struct KeyRowButtons {
  std::optional<Rect> restore;
  std::optional<Rect> unbind;
  float text_right = 0;
};
KeyRowButtons key_row_buttons(const Rect& row, const text::TextLayout* restore, const text::TextLayout* unbind);
// A small row button with its right edge at `right`, centred in the row.
Rect key_row_button(const Rect& row, const text::TextLayout& label, float right);

}  // namespace quorin::ui
