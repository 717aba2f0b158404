#pragma once

#include "ui/kit/input/drag_capture.h"

namespace quorin::ui {

struct RatioBounds {
  float lo = 0.05F;
  float hi = 0.95F;
};

// How far a split's divider may go. Side by side, the divider stays right
// of what the top band keeps free at the top-left (the window buttons, and
// the title buttons without a quick bar) when the split reaches up to the
// top band. Stacked, the upper pane keeps room for its tab strip, toolbar
// and a line of text, but never more than 45 % of the split, so a tiny
// split still has a range around its middle.
RatioBounds divider_bounds(const capture::DividerDrag& divider);

}  // namespace quorin::ui
