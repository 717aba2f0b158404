/*
 * Works out the geometry of a spreadsheet card and answers pointer hits against it.
 * `sheet_card_layout` divides the card into a row number gutter, a header row, scrolling cells and
 * an optional tab bar, clamps the scroll and picks the rows and columns in view. The hit tests
 * read that result instead of measuring again, so they need the layout made for the same sheet and
 * scroll. The inspector bar is placed from the card alone.
 */
#include "ui/views/preview/sheet_card_layout.h"

#include <algorithm>
#include <cmath>

#include "text/text_layout.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/preview/card_metrics.h"

namespace quorin::ui {

namespace {

constexpr float kCellPad = 12.0F;
constexpr float kTabGap = 4.0F;

// A tab bar shows for a workbook of several sheets once every name is shaped.
bool shows_tab_bar(const preview::SheetPreview& sheet) {
  const auto& names = sheet.labels.sheet_names;
  return sheet.sheet_names.size() > 1 && names.size() == sheet.sheet_names.size() &&
         std::ranges::all_of(names, [](const preview::SharedLayout& l) { return l != nullptr; });
}

}  // namespace

float sheet_row_height(float font_size) { return 1.45F * font_size; }
float sheet_tab_height(float font_size) { return std::max(1.7F * font_size, 22.0F); }

bool sheet_is_cut_short(const preview::SheetPreview& sheet) {
  return sheet.total_rows > sheet.rows.size() || sheet.total_cols > sheet.shown_cols;
}

std::optional<SheetCardLayout> sheet_card_layout(const Rect& card, const preview::SheetPreview& sheet,
                                                 float font_size, float digit_width, float scroll_x, float scroll_y) {
  // The negated test refuses a NaN size as well as 0, which keeps the row height above zero for
  // the divisions further down.
  if (!is_finite_rect(card) || !(font_size > 0) || !std::isfinite(digit_width)) return std::nullopt;
  SheetCardLayout l;
  l.row_height = sheet_row_height(font_size);
  const float rh = l.row_height;
  const bool tab_bar = shows_tab_bar(sheet);
  const float th = sheet_tab_height(font_size);
  const float bar_height = tab_bar ? th + 6 : 0.0F;
  // The least card holds six digits across and two rows, the header and one of data: at font size
  // 20 a row is 29 high, so 58 must remain after padding and tab bar.
  if (card.width - 2 * kCardPadding < 6 * digit_width || 2 * rh > card.height - 2 * kCardPadding - bar_height) return std::nullopt;

  const std::size_t columns = std::min<std::size_t>(sheet.col_widths.size(), sheet.shown_cols);
  l.col_widths.reserve(columns);
  l.col_lefts.reserve(columns + 1);
  // Holds one entry more than there are columns, the last being the total width. Widths of 8 and
  // 10 digits at 7 px each give columns of 68 and 82 and lefts of 0, 68 and 150.
  l.col_lefts.push_back(0);
  for (std::size_t j = 0; j < columns; ++j) {
    l.col_widths.push_back(sheet.col_widths[j] * digit_width + kCellPad);
    l.col_lefts.push_back(l.col_lefts.back() + l.col_widths.back());
  }
  const std::size_t rows = sheet.rows.size();
  // Sized from the row count and `first_row`, not from the rows in view, so the gutter keeps its
  // width while scrolling.
  l.gutter_width = static_cast<float>(decimal_digits(rows + sheet.first_row)) * digit_width + kCellPad;
  l.grid = Rect{card.x + kCardPadding, card.y + kCardPadding, card.width - 2 * kCardPadding, card.height - 2 * kCardPadding - bar_height};
  l.tab_bar = Rect{l.grid.x, card.y + card.height - kCardPadding - th, card.width - 2 * kCardPadding, tab_bar ? th : 0.0F};
  l.cells_left = l.grid.x + l.gutter_width;
  l.cells_top = l.grid.y + rh;
  l.visible_width = std::max(l.grid.width - l.gutter_width, 0.0F);
  l.visible_height = std::max(l.grid.height - rh, 0.0F);

  // A sheet cut short gets one more row of scroll room after its data; `sheet_cell_at` finds no
  // cell there.
  const float extra = sheet_is_cut_short(sheet) ? 1.0F : 0.0F;
  l.max_scroll_y = std::max((static_cast<float>(rows) + extra) * rh - l.visible_height, 0.0F);
  // The cleaning must come before the clamp, which would pass a NaN through.
  l.scroll_y = std::clamp(finite_or_zero(scroll_y), 0.0F, l.max_scroll_y);
  l.max_scroll_x = std::max(l.col_lefts.back() - l.visible_width, 0.0F);
  l.scroll_x = std::clamp(finite_or_zero(scroll_x), 0.0F, l.max_scroll_x);

  // With rows 20 high, a scroll of 50 and 100 visible, the first row is 2 and its hidden part 10.
  // The end is 2 + ceil(110 / 20) + 1 = 9 before the cap at the row count, one row more than
  // strictly needed.
  l.first_row = static_cast<std::size_t>(std::floor(l.scroll_y / rh));
  l.row_offset = l.scroll_y - static_cast<float>(l.first_row) * rh;
  l.end_row = std::min(rows, l.first_row + static_cast<std::size_t>(std::ceil((l.visible_height + l.row_offset) / rh)) + 1);

  // Finds the last column starting at or before the scroll: lefts of 0, 68 and 150 with a scroll
  // of 70 give column 1. Without columns, `end_col` is cut to 0 and the range is empty.
  std::size_t first = 0;
  while (first + 1 < columns && l.col_lefts[first + 1] <= l.scroll_x) ++first;
  std::size_t end = first + 1;
  while (end < columns && l.col_lefts[end] < l.scroll_x + l.visible_width) ++end;
  l.first_col = first;
  l.end_col = std::min(end, columns);

  if (tab_bar) {
    float x = l.grid.x;
    // The names can be dereferenced because `shows_tab_bar` requires each of them to be shaped.
    for (const preview::SharedLayout& name : sheet.labels.sheet_names) {
      const float w = std::clamp(text::text_width(*name) + 20, 36.0F, 140.0F);
      l.tabs.push_back(Rect{x, l.tab_bar.y, w, th});
      x += w + kTabGap;
    }
  }
  return l;
}

std::optional<GridCell> sheet_cell_at(const SheetCardLayout& l, const preview::SheetPreview& sheet, float x,
                                       float y) {
  // Header and gutter lie outside this rect, so they yield no cell.
  if (!holds_point(Rect{l.cells_left, l.cells_top, l.visible_width, l.visible_height}, x, y)) return std::nullopt;
  const auto row = static_cast<std::size_t>(std::floor((y - l.cells_top + l.scroll_y) / l.row_height));
  if (row >= sheet.rows.size()) return std::nullopt;
  const float along = x - l.cells_left + l.scroll_x;
  // Only the columns in view are searched. A point on the line between two belongs to the right
  // one.
  for (std::size_t j = l.first_col; j < l.end_col; ++j) {
    if (along >= l.col_lefts[j] && along < l.col_lefts[j + 1]) return GridCell{row, j};
  }
  return std::nullopt;
}

std::optional<std::size_t> sheet_tab_at(const SheetCardLayout& layout, float x, float y) {
  for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
    if (holds_point(layout.tabs[i], x, y)) return i;
  }
  return std::nullopt;
}

std::optional<InspectorBar> inspector_bar_rect(const Rect& card, bool find_bar_shown, float label_width,
                                               float font_size) {
  const float w = card.width - 2 * kCardPadding;
  const float h = std::max(1.9F * font_size, 26.0F);
  // The bar may take at most a third of the card's height: at font size 10 it is 26 high and the
  // card must be at least 78. The negated tests refuse NaN too.
  if (!(90 + label_width <= w) || !(3 * h <= card.height)) return std::nullopt;
  InspectorBar out;
  out.bar = Rect{card.x + kCardPadding, card.y + kCardPadding + (find_bar_shown ? 42.0F : 0.0F), w, h};
  out.label_x = out.bar.x + 10;
  out.value_x = out.label_x + label_width + 12;
  out.value_right = out.bar.x + w - 10;
  return out;
}

}  // namespace quorin::ui
