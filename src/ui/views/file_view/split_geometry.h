/*
 * Turns a split's share into rectangles, and its stored ratios into shares within bounds.
 */
#pragma once

#include <algorithm>

#include "ui/views/file_view/pane_node.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// How a split divides its rectangle at share r: the first child's part,
// the 2-px divider, and the second child's part.
struct SplitRects {
  Rect first;
  Rect divider;
  Rect second;
};

// The share applies to what the divider leaves: 802 px at share 0.25 with a 2 px divider gives
// 200, the divider at 200, and 600 from 202. A rectangle thinner than the divider leaves both
// children no extent.
inline SplitRects split_rects(const Rect& r, SplitDirection direction, float share) {
  if (direction == SplitDirection::Stacked) {
    const float avail = std::max(r.height - kDividerThickness, 0.0F);
    const float top = share * avail;
    return SplitRects{Rect{r.x, r.y, r.width, top}, Rect{r.x, r.y + top, r.width, kDividerThickness},
                      Rect{r.x, r.y + top + kDividerThickness, r.width, avail - top}};
  }
  const float avail = std::max(r.width - kDividerThickness, 0.0F);
  const float left = share * avail;
  return SplitRects{Rect{r.x, r.y, left, r.height}, Rect{r.x + left, r.y, kDividerThickness, r.height},
                    Rect{r.x + left + kDividerThickness, r.y, avail - left, r.height}};
}

inline float target_share(const PaneSplit& split) { return std::clamp(split.ratio, kMinRatio, kMaxRatio); }
// Follows the animated ratio, which has its own bounds; target_share gives where it will settle.
inline float shown_share(const PaneSplit& split) {
  return std::clamp(split.current_ratio, kMinShownRatio, kMaxShownRatio);
}

}  // namespace quorin::ui
