/*
 * Computes the frame, the content area and the button places of modal dialogs as pure functions of
 * window size, content height and label widths. The other rects all derive from the one modal_rect
 * returns.
 */
#include "ui/overlays/dialogs/modal_geometry.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

namespace {

constexpr float kModalButtonHeight = 30.0F;
constexpr float kButtonBottom = 16.0F;
constexpr float kButtonRight = 20.0F;
constexpr float kModalButtonGap = 8.0F;

}  // namespace

Rect modal_rect(float window_width, float window_height, float content_height) {
  const float width = std::min(std::clamp(0.618F * window_width, 480.0F, 760.0F), std::max(window_width - 4.0F, 0.0F));
  const float x = std::round((window_width - width) / 2);
  const float limit = 0.72F * window_height;
  // The 72 % limit wins over the content. A 1000 by 800 window gives width 618 and limit 576, so
  // content of 300 gets about 382 (618 / 1.618) and content of 900 gets 576.
  const float height = std::min(std::max(content_height, std::min(width / 1.618F, limit)), limit);
  const float y = std::round(std::max(2.0F, 0.3F * (window_height - height)));
  return Rect{x, y, width, height};
}

Rect modal_content_rect(const Rect& m) {
  return Rect{m.x + 20, m.y + 44, std::max(m.width - 40, 0.0F), std::max(m.height - 104, 0.0F)};
}

float modal_button_width(const text::TextLayout& label) { return std::max(text::text_width(label) + 32, 96.0F); }

Rect modal_primary_button_rect(const Rect& m, float width) {
  return Rect{m.x + m.width - kButtonRight - width, m.y + m.height - kButtonBottom - kModalButtonHeight, width,
              kModalButtonHeight};
}

Rect modal_secondary_button_rect(const Rect& m, float primary_width, float width) {
  // Must get the width the primary button is drawn with, or the gap between the two is no longer 8
  // px.
  const Rect primary = modal_primary_button_rect(m, primary_width);
  return Rect{primary.x - kModalButtonGap - width, primary.y, width, kModalButtonHeight};
}

}  // namespace quorin::ui
