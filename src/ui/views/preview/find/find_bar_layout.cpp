/*
 * Places the find bar in its panel, divides it into parts and tells which part a point hits. The
 * rectangle from find_bar_rect feeds find_bar_layout, whose result feeds the hit test, all in the
 * panel's coordinates.
 */
#include "ui/views/preview/find/find_bar_layout.h"

#include <algorithm>

namespace quorin::ui {

namespace {

constexpr float kFindBarMaxWidth = 384;
constexpr float kFindBarMinWidth = 210;
constexpr float kFindBarHeight = 34;
constexpr float kFindBarMargin = 8;
constexpr float kFindBarButton = 22;
constexpr float kFindBarToggle = 20;
constexpr float kFindBarTogglesFrom = 300;

Rect centred_in_bar(const Rect& bar, float right, float size) {
  return Rect{right - size, bar.y + (bar.height - size) / 2, size, size};
}

}  // namespace

std::optional<Rect> find_bar_rect(const Rect& panel) {
  // The bar shrinks with the panel: 400 px or more gives the full 384, 300 gives 284, and under
  // 226 there is no bar.
  const float width = std::min(panel.width - 2 * kFindBarMargin, kFindBarMaxWidth);
  if (width < kFindBarMinWidth || panel.height < 50) return std::nullopt;
  return Rect{panel.x + panel.width - kFindBarMargin - width, panel.y + kFindBarMargin, width, kFindBarHeight};
}

FindBarLayout find_bar_layout(const Rect& bar) {
  FindBarLayout l{.bar = bar};
  l.close = centred_in_bar(bar, bar.x + bar.width - kFindBarMargin, kFindBarButton);
  l.next = centred_in_bar(bar, l.close.x - 2, kFindBarButton);
  l.previous = centred_in_bar(bar, l.next.x - 2, kFindBarButton);
  float leftmost = l.previous.x;
  l.toggles_shown = bar.width >= kFindBarTogglesFrom;
  if (l.toggles_shown) {
    float right = l.previous.x - 4;
    // Laid out from the right: expression, whole word, match case.
    for (std::size_t i = 3; i-- > 0;) {
      // For a 384 px bar at x = 0, previous starts at 306, so the toggles start at 282, 260 and
      // 238, and the field runs from 8 to 232.
      l.toggles[i] = centred_in_bar(bar, right, kFindBarToggle);
      right = l.toggles[i].x - 2;
    }
    leftmost = l.toggles[0].x;
  }
  const float field_x = bar.x + kFindBarMargin;
  const float field_w = std::max(0.0F, leftmost - 6 - field_x);
  l.field = Rect{field_x, bar.y + (bar.height - 24) / 2, field_w, 24};
  l.text_x = field_x + 8;
  // The 80 px are 8 of padding on the left, 64 for the count and 8 on the right, so in a 224 px
  // field the text ends at 160, where the count begins.
  l.text_width = std::max(0.0F, field_w - 80);
  l.count_width = std::min(field_w, 64.0F);
  l.count_x = std::max(field_x, field_x + field_w - 8 - l.count_width);
  return l;
}

FindBarPart find_bar_part_at(const FindBarLayout& l, float x, float y) {
  if (!touches_point(l.bar, x, y)) return FindBarPart::None;
  if (l.toggles_shown) {
    // Must keep the order of l.toggles. Hidden toggles hold default rectangles, hence the test
    // above.
    constexpr FindBarPart X[] = {FindBarPart::MatchCase, FindBarPart::WholeWord, FindBarPart::Regex};
    for (std::size_t i = 0; i < 3; ++i) {
      if (touches_point(l.toggles[i], x, y)) return X[i];
    }
  }
  if (touches_point(l.previous, x, y)) return FindBarPart::Previous;
  if (touches_point(l.next, x, y)) return FindBarPart::Next;
  if (touches_point(l.close, x, y)) return FindBarPart::Close;
  if (touches_point(l.field, x, y)) return FindBarPart::Field;
  return FindBarPart::Background;
}

}  // namespace quorin::ui
