#pragma once

#include <cstddef>
#include <utility>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/menu_order/menu_order_page.h"

namespace quorin::ui {

// The Context Menu Order page's rectangles inside the palette panel, used
// alike by painting, hit-testing, dragging and scrolling.

Rect menu_order_back_rect(const MenuOrderPage& page, const Rect& panel);
Rect menu_order_reset_rect(const MenuOrderPage& page, const Rect& panel);
// How many 34-px rows fit below the header and the filter box.
std::size_t menu_order_visible_rows(const Rect& panel);
// The n-th shown row (34 px high, 8 px in from both sides).
Rect menu_order_row_rect(std::size_t n, const Rect& panel);

// An entry row's controls, right to left: the visibility switch 12 px
// inside the row, move down and move up 10 px left of it (4 px apart), the
// key chip 4 px left of them; the label between x + 26 and 10 px before
// the chip.
struct MenuEntryParts {
  Rect toggle;
  Rect down;
  Rect up;
  Rect chip;
};
MenuEntryParts menu_entry_parts(const MenuOrderPage& page, const Rect& row);
// A switch row's switch (14 px inside the row's right edge).
Rect menu_option_toggle(const Rect& row);

// The row a dragged entry drops on: the pointer's 34-px row, kept within
// the entry's own menu.
std::size_t menu_order_drop_row(const MenuOrderPage& page, const Rect& panel, float pointer_y);
// The first and last row of a row's menu group.
std::pair<std::size_t, std::size_t> menu_order_group_rows(const MenuOrderPage& page, std::size_t row);

}  // namespace quorin::ui
