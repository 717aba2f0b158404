/*
 * Tests points against pane rectangles and divider bars using one shared rectangle check. The
 * lookups follow layout order and return a copy of the first match, so a point on an edge shared
 * by two panes goes to the earlier one.
 */
#include "ui/chrome/window_panes/pane_hit.h"

namespace quorin::ui {

namespace {

constexpr float kDividerGrab = 2.0F;

bool rect_contains(const Rect& r, float x, float y) {
  return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

}  // namespace

bool pane_rect_contains(const PaneRect& pane, float x, float y) { return rect_contains(pane.rect, x, y); }

bool divider_contains(const SplitDivider& divider, float x, float y) {
  const Rect& r = divider.rect;
  // The bar grows on all four sides, its ends included: one 6 px wide at x 100 is hit from 98 to
  // 108.
  return rect_contains(Rect{r.x - kDividerGrab, r.y - kDividerGrab, r.width + 2 * kDividerGrab,
                            r.height + 2 * kDividerGrab},
                       x, y);
}

std::optional<SplitDivider> split_divider_hit(const PaneLayout& layout, float x, float y) {
  for (const SplitDivider& d : layout.dividers) {
    if (divider_contains(d, x, y)) return d;
  }
  return std::nullopt;
}

std::optional<PaneRect> pane_at(const PaneLayout& layout, float x, float y) {
  for (const PaneRect& r : layout.rects) {
    if (pane_rect_contains(r, x, y)) return r;
  }
  return std::nullopt;
}

}  // namespace quorin::ui
