#pragma once

#include <cstddef>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The pop-up lists of the palette: 32-px rows with a 4-px margin above and
// below, placed under (or above) the row or button they belong to.

inline constexpr float kPopupRowHeight = 32;
inline constexpr float kPopupMargin = 4;

struct PopupPlacement {
  Rect rect;
  bool upward = false;
};

// Right-aligned 14 px inside the anchor; below it when the list fits there,
// else on the roomier side, cut to whole rows.
PopupPlacement dropdown_rect(const Rect& anchor, float width, float height, float window_height);
// Rows a list rectangle has room for (at least 1).
std::size_t popup_rows_fit(float list_height);

}  // namespace quorin::ui
