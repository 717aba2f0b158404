#pragma once

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Small targets (buttons, handles, chips) take a press up to 3 px outside
// their edges, edges included.
bool rect_contains_slack(const Rect& rect, float px, float py);

}  // namespace quorin::ui
