#pragma once

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// A small pop-up under the control that opened it: at most 320 × 295, kept
// 6 px inside the window, 5 px below the anchor, or above it when it would
// not fit below.
Rect anchored_popup_rect(const Rect& anchor, float window_width, float window_height);

}  // namespace quorin::ui
