/*
 * Resolves a point of the pane area to a divider or to a pane with its drop zone. Dividers are
 * tried first, because their grab band reaches into the neighbouring panes and would otherwise be
 * hidden by them. The width of that band depends on the panes touching the divider, which the edge
 * predicates pick out of the layout. Nothing is stored, so a result holds only for the layout
 * passed in.
 */
#include "ui/chrome/window_panes/pane_area_hit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace quorin::ui {

namespace {

constexpr float kEdgeTolerance = 0.5F;
constexpr float kMinGrabSlack = 12.0F;
constexpr float kGrabShare = 0.2F;
constexpr float kZoneShare = 0.3F;

// Edges come from floating-point sums, so an exact comparison could miss panes that do touch the
// divider.
bool meets(float a, float b) { return std::abs(a - b) < kEdgeTolerance; }

// Both ends count as inside, so a point on a shared edge fits two spans and the caller's search
// order decides.
bool within_span(float v, float start, float length) { return v >= start && v <= start + length; }

// The size across the divider of the first pane on one side that spans the
// pointer's position; 0 when none does.
float side_size(const PaneLayout& layout, const SplitDivider& d, float along,
                const std::function<bool(const SplitDivider&, const Rect&)>& beside) {
  for (const PaneRect& p : layout.rects) {
    if (!beside(d, p.rect)) continue;
    // A stacked divider runs horizontally: panes are matched by their x extent and measured by
    // height. For the other kind the axes swap.
    const bool spans = d.stacked ? within_span(along, p.rect.x, p.rect.width) : within_span(along, p.rect.y, p.rect.height);
    if (spans) return d.stacked ? p.rect.height : p.rect.width;
  }
  return 0.0F;
}

}  // namespace

bool pane_above_divider(const SplitDivider& d, const Rect& p) { return meets(p.y + p.height, d.rect.y); }
bool pane_below_divider(const SplitDivider& d, const Rect& p) { return meets(p.y, d.rect.y + d.rect.height); }
bool pane_left_of_divider(const SplitDivider& d, const Rect& p) { return meets(p.x + p.width, d.rect.x); }
bool pane_right_of_divider(const SplitDivider& d, const Rect& p) { return meets(p.x, d.rect.x + d.rect.width); }

// Panes of 300 and 200 px give a slack of 40 px; with 300 and 50 px the fifth is only 10, so the
// 12 px minimum applies.
float divider_grab_slack(const PaneLayout& layout, const SplitDivider& d, float along) {
  const float before = side_size(layout, d, along, d.stacked ? pane_above_divider : pane_left_of_divider);
  const float after = side_size(layout, d, along, d.stacked ? pane_below_divider : pane_right_of_divider);
  float smaller = std::numeric_limits<float>::infinity();
  for (float s : {before, after}) {
    if (!std::isnan(s)) smaller = std::min(smaller, s);
  }
  // Still infinite when neither side gave a finite size, for instance when both were NaN; 0 then
  // leads to the minimum slack.
  if (std::isinf(smaller)) smaller = 0.0F;
  return std::max(kGrabShare * smaller, kMinGrabSlack);
}

std::optional<SplitDivider> divider_at(const PaneLayout& layout, float x, float y) {
  for (const SplitDivider& d : layout.dividers) {
    const Rect& r = d.rect;
    const float along = d.stacked ? x : y;
    const bool on_extent = d.stacked ? within_span(x, r.x, r.width) : within_span(y, r.y, r.height);
    // The slack widens the bar only across its direction, so a point beyond either end misses
    // however close it is.
    if (!on_extent) continue;
    const float slack = divider_grab_slack(layout, d, along);
    const bool across = d.stacked ? within_span(y, r.y - slack, r.height + 2 * slack)
                                  : within_span(x, r.x - slack, r.width + 2 * slack);
    // Where grab bands overlap, layout order decides, not the distance to the bar.
    if (across) return d;
  }
  return std::nullopt;
}

SplitDropZone split_drop_zone(const PaneRect& pane, float x, float y) {
  const Rect& r = pane.rect;
  const float dx = x - r.x, dy = y - r.y;
  // Outside the bands these defaults stand: no split, and the whole pane highlighted.
  SplitDropZone zone{.pane_id = pane.pane_id, .highlight = r};
  const float half_w = r.width / 2, half_h = r.height / 2;
  // In a 400 by 300 pane the bands are dy below 90, dy above 210, dx below 120 and dx above 280.
  // The point (50, 50) lies in both the top and left bands and counts as top. The highlight covers
  // half the pane, since it shows the resulting split rather than the band.
  if (dy < kZoneShare * r.height) {
    zone.split = zone.vertical = true;
    zone.highlight = Rect{r.x, r.y, r.width, half_h};
  } else if (dy > r.height - kZoneShare * r.height) {
    zone.split = zone.vertical = zone.second_half = true;
    zone.highlight = Rect{r.x, r.y + half_h, r.width, half_h};
  } else if (dx < kZoneShare * r.width) {
    zone.split = true;
    zone.highlight = Rect{r.x, r.y, half_w, r.height};
  } else if (dx > r.width - kZoneShare * r.width) {
    zone.split = zone.second_half = true;
    zone.highlight = Rect{r.x + half_w, r.y, half_w, r.height};
  }
  return zone;
}

PaneAreaHit pane_area_hit(const PaneLayout& layout, float x, float y) {
  if (const auto d = divider_at(layout, x, y)) {
    // Only `split_id` is filled for a divider; a pane hit fills `zone` instead and leaves
    // `split_id` at 0.
    return PaneAreaHit{.kind = PaneAreaHit::Kind::Divider, .split_id = d->split_id, .zone = {}};
  }
  for (const PaneRect& p : layout.rects) {
    if (within_span(x, p.rect.x, p.rect.width) && within_span(y, p.rect.y, p.rect.height)) {
      return PaneAreaHit{.kind = PaneAreaHit::Kind::Pane, .zone = split_drop_zone(p, x, y)};
    }
  }
  return {};
}

}  // namespace quorin::ui
