/*
 * Builds a bookmark ribbon from boxes of one colour: a body with two legs when filled, else thin
 * lines around a shape with a square notch. Proportions scale with `d`; the line width does not.
 */
#include "ui/kit/paint/bookmark_ribbon.h"

#include <cmath>

#include "gpu/shapes.h"

namespace quorin::ui {

void draw_bookmark_ribbon(gpu::DrawList& list, gpu::Color color, bool filled, float cx, float cy, float d) {
  // For d = 14 the width is 10, and the notch is 3 deep between legs 3 wide.
  const float e = 5.0F / 7.0F * d;
  const float left = std::round(cx - e / 2.0F);
  const float top = std::round(cy - d / 2.0F);
  const float g = 3.0F / 14.0F * d;
  const float h = 0.3F * e;
  const auto box = [&](float x, float y, float w, float hh, float radius) {
    list.rects.push_back(gpu::rect_instance(color, x, y, w, hh, radius));
  };
  if (filled) {
    const float r = 3.0F / 28.0F * d;
    box(left, top, e, d - g, r);
    // Starts `r` above the body's end to square off its rounded bottom corner.
    box(left, top + d - g - r, h, g + r, 0);
    box(left + e - h, top + d - g - r, h, g + r, 0);
    return;
  }
  constexpr float kLine = 1.2F;
  box(left, top, e, kLine, 0);
  box(left, top, kLine, d, 0);
  box(left + e - kLine, top, kLine, d, 0);
  box(left, top + d - kLine, h, kLine, 0);
  box(left + e - h, top + d - kLine, h, kLine, 0);
  box(left + h - kLine, top + d - g, kLine, g, 0);
  box(left + e - h, top + d - g, kLine, g, 0);
  box(left + h, top + d - g, e - 2 * h, kLine, 0);
}

}  // namespace quorin::ui
