#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/columns/columns_page.h"

namespace quorin::ui {

// The List view columns page's rectangles inside the palette panel, used
// alike by painting and hit-testing: 34-px rows from the panel's top + 60,
// 8 px in from both sides, under a header with Back and "Reset to default".

Rect columns_back_rect(const ColumnsPage& page, const Rect& panel);
Rect columns_reset_rect(const ColumnsPage& page, const Rect& panel);
std::size_t columns_visible_rows(const ColumnsPage& page, const Rect& panel);
Rect columns_row_rect(std::size_t n, const Rect& panel);
// "All windows" and "This window only", right-aligned 10 px inside the
// scope row, 6 px apart.
std::array<Rect, 2> columns_scope_rects(const ColumnsPage& page, const Rect& row);
// A column row's switch (12 px inside its right edge), its move-down box
// 10 px left of the switch and its move-up box 4 px left of that.
struct ColumnRowParts {
  Rect toggle;
  Rect down;
  Rect up;
};
ColumnRowParts column_row_parts(const Rect& row);


}  // namespace quorin::ui
