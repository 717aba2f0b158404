#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "preview/sheets/sheet_preview.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Row height and sheet-tab height for a UI font size.
float sheet_row_height(float font_size);
float sheet_tab_height(float font_size);

// True when the sheet is not shown whole (more rows or columns than were
// loaded): the grid then ends with a notice row.
bool sheet_is_cut_short(const preview::SheetPreview& sheet);

// Where a spreadsheet card's grid, headers and sheet tabs go this frame;
// painting and pointer code read the same one.
struct SheetCardLayout {
  std::vector<float> col_widths;
  std::vector<float> col_lefts;  // running sums from 0, one more than the columns
  std::vector<Rect> tabs;        // one per sheet while the tab bar shows
  Rect tab_bar{};
  Rect grid{};
  float cells_left = 0;
  float cells_top = 0;
  float visible_width = 0;
  float visible_height = 0;
  std::size_t first_row = 0;
  std::size_t end_row = 0;
  std::size_t first_col = 0;
  std::size_t end_col = 0;
  float row_offset = 0;
  float scroll_y = 0;
  float scroll_x = 0;
  float max_scroll_y = 0;
  float max_scroll_x = 0;
  float row_height = 0;
  float gutter_width = 0;
};

// None when the card is narrower than six digits and its padding, or has
// no room for two rows above the tab bar.
std::optional<SheetCardLayout> sheet_card_layout(const Rect& card, const preview::SheetPreview& sheet,
                                                 float font_size, float digit_width, float scroll_x, float scroll_y);

// The cell under the window point (x, y): its loaded row and shown column.
struct GridCell {
  std::size_t row = 0;
  std::size_t column = 0;
  bool operator==(const GridCell&) const = default;
};
std::optional<GridCell> sheet_cell_at(const SheetCardLayout& layout, const preview::SheetPreview& sheet, float x,
                                       float y);

// The sheet tab under the point.
std::optional<std::size_t> sheet_tab_at(const SheetCardLayout& layout, float x, float y);

// The cell inspector bar over the card's grid: 42 px lower while the find
// bar is open; none when the label leaves less than 90 px or the card is
// less than three bars tall.
struct InspectorBar {
  Rect bar{};
  float label_x = 0;
  float value_x = 0;
  float value_right = 0;
};
std::optional<InspectorBar> inspector_bar_rect(const Rect& card, bool find_bar_shown, float label_width,
                                               float font_size);

}  // namespace quorin::ui
