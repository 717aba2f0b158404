/*
 * Turns an overlay's progress from 0 to 1 into opacity, slide and zoomed rectangles.
 */
#include "ui/kit/overlay/overlay_fade.h"

#include <algorithm>

namespace quorin::ui {

namespace {

float unit(float v) { return std::clamp(v, 0.0F, 1.0F); }

}  // namespace

OverlayFade overlay_fade(float progress) {
  // Content waits until the frame is at 0.35, then catches up: progress 0.675 gives content 0.5.
  return OverlayFade{.frame = unit(progress), .content = unit((progress - 0.35F) / 0.65F)};
}

// An open piece counts as shown even at progress 0.
bool overlay_piece_shown(float progress, bool open) { return open || progress > 0.001F; }

PaletteFade palette_fade(float progress) {
  const float a = unit(progress);
  return PaletteFade{.alpha = a, .slide = (1.0F - a) * -12.0F};
}

float overlay_zoom_scale(float progress) { return 0.92F + 0.08F * unit(progress); }

Rect zoom_rect_centered(const Rect& r, float progress) {
  const float s = overlay_zoom_scale(progress);
  const float w = r.width * s, h = r.height * s;
  return Rect{r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

Rect zoom_rect_anchored(const Rect& r, float progress, float anchor_x, float anchor_y) {
  const float s = overlay_zoom_scale(progress);
  const float w = r.width * s, h = r.height * s;
  // Keeps the edge facing the anchor fixed: at progress 0, x 100 and width 200 shrink to 184, so
  // anchor 100 keeps x at 100, while anchor 300 gives 116 and the right edge stays at 300.
  const float x = r.x + r.width / 2 >= anchor_x ? r.x : r.x + r.width - w;
  const float y = r.y + r.height / 2 >= anchor_y ? r.y : r.y + r.height - h;
  return Rect{x, y, w, h};
}

}  // namespace quorin::ui
