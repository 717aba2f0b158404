#pragma once

#include <array>
#include <cstddef>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/view_config/view_config_page.h"

namespace quorin::ui {

// The View Configuration page's rectangles inside the palette panel, used
// alike by painting and hit-testing: 34-px rows from the panel's top + 60,
// 8 px in from both sides, under a header with Back and "Reset Tables".

Rect view_config_back_rect(const ViewConfigPage& page, const Rect& panel);
Rect view_config_reset_rect(const ViewConfigPage& page, const Rect& panel);
// min(row count, the rows that fit below the header); none on a panel too
// low for one.
std::size_t view_config_visible_rows(const ViewConfigPage& page, const Rect& panel);
// The four ownership chips laid right to left in the row, the last ending
// 10 px inside it, 6 px apart.
std::array<Rect, 4> view_config_chip_rects(const ViewConfigPage& page, const Rect& row);
// A level row's remove box (10 px inside the right edge) and its
// full-resolution switch 8 px left of the box.
Rect view_level_remove_rect(const Rect& row);
Rect view_level_switch_rect(const Rect& row);

}  // namespace quorin::ui
