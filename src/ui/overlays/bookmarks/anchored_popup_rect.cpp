/*
 * Works out a pop-up's size first, then its place, from the anchor and window size alone.
 */
#include "ui/overlays/bookmarks/anchored_popup_rect.h"

#include <algorithm>

namespace quorin::ui {

Rect anchored_popup_rect(const Rect& anchor, float window_width, float window_height) {
  const float w = std::max(1.0F, std::min(window_width - 12, 320.0F));
  const float h = std::max(1.0F, std::min(window_height - 12, 295.0F));
  const float x = std::max(6.0F, std::min(anchor.x, window_width - w - 6));
  const float below = anchor.y + anchor.height + 5;
  // With anchor y 500, height 20 and window height 600, 525 + 295 passes 594, so y becomes 200.
  const float y = below + h <= window_height - 6 ? below : std::max(6.0F, anchor.y - 5 - h);
  return Rect{x, y, w, h};
}

}  // namespace quorin::ui
