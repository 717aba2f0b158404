/*
 * Places the two side choosers and their fans, and tests points against them. Everything is
 * derived from the card rectangle on each call, with no state kept; the caller passes in how far a
 * fan has opened. Hits need a half-open fan and the exact rectangles, while hover starts earlier
 * and uses grown ones.
 */
#include "ui/views/gallery/stage_controls.h"

#include "ui/kit/geometry/rect.h"
#include "ui/views/gallery/stage_metrics.h"

namespace quorin::ui {

namespace {

constexpr float kSlop = 5.0F;
constexpr float kMediaButton = 30.0F;
constexpr float kMediaInset = 14.0F;
constexpr float kButtonStep = 32.0F;
constexpr float kFanGap = 4.0F;

}  // namespace

bool point_in_rect_slop(const Rect& r, float x, float y) {
  return touches_point(Rect{r.x - kSlop, r.y - kSlop, r.width + 2.0F * kSlop, r.height + 2.0F * kSlop}, x, y);
}

StageButtons gallery_stage_buttons(const Rect& card) {
  // The card's media bar ends with a 30-px button 14 px in from the
  // bottom-right corner.
  const float media_x = card.x + card.width - kMediaInset - kMediaButton;
  const float media_y = card.y + card.height - kMediaInset - kMediaButton;
  const float x = media_x + kMediaButton - kStageButtonSide;
  float lower_y = media_y - kButtonStep;
  float upper_y = lower_y - kButtonStep;
  // Both move by the same amount, which keeps their 32-px step. A card at y 0 and 90 px high puts
  // them at -18 and 14, so they shift by 18 to 0 and 32.
  if (card.y > upper_y) {
    const float down = card.y - upper_y;
    lower_y += down;
    upper_y += down;
  }
  return StageButtons{.upper = Rect{x, upper_y, kStageButtonSide, kStageButtonSide},
                      .lower = Rect{x, lower_y, kStageButtonSide, kStageButtonSide}};
}


std::array<Rect, 4> gallery_side_fan_rects(const Rect& button) {
  std::array<Rect, 4> rects{};
  const float w = button.width;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    // Side 0 lies next to the button and side 3 furthest out: a 22-px button at x 364 gives 338,
    // 312, 286 and 260.
    rects[i] = Rect{button.x - static_cast<float>(i + 1) * (kFanGap + w), button.y, w, w};
  }
  return rects;
}

std::uint8_t gallery_side_fan_hit(const Rect& button, float progress, float x, float y) {
  // These are the fully open rectangles, whatever the progress; the negated test also turns away
  // NaN.
  if (!(progress >= 0.5F)) return kNoSide;
  const std::array<Rect, 4> rects = gallery_side_fan_rects(button);
  for (std::size_t side = 0; side < rects.size(); ++side) {
    if (touches_point(rects[side], x, y)) return static_cast<std::uint8_t>(side);
  }
  return kNoSide;
}

bool gallery_side_button_hover(const Rect& button, float progress, float x, float y) {
  if (point_in_rect_slop(button, x, y)) return true;
  if (!(progress > 0.05F)) return false;
  // Growing each item by 5 px bridges the 4-px gaps, so hover holds while the pointer travels
  // along the fan.
  for (const Rect& r : gallery_side_fan_rects(button)) {
    if (point_in_rect_slop(r, x, y)) return true;
  }
  return false;
}

StageButtons stage_side_buttons(const Rect& stage) {
  return gallery_stage_buttons(stage_content_rect(stage, ui_line_height()));
}

}  // namespace quorin::ui
