#pragma once

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The header band of the palette and its pages (the panel's top 52 px)
// and its close zone (the band's right 44 px), edges included.
bool in_subpage_header(const Rect& panel, float py);
bool in_subpage_close_zone(const Rect& panel, float px, float py);
// A Back button at (x + 14, y + 8), its label + 28 wide and 36 high.
Rect subpage_back_rect(const Rect& panel, float label_width);
// A header button at y + 8, its label + 28 wide and 36 high, its right edge
// at `right` (x + w − 44 for the first beside the close zone).
Rect subpage_header_button(const Rect& panel, float label_width, float right);

}  // namespace quorin::ui
