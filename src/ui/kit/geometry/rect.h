#pragma once

namespace quorin::ui {

// A rectangle in window pixels.
struct Rect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;
  bool operator==(const Rect&) const = default;
};

// Each of x, y, width and height moved from a towards b by t.
inline Rect lerp_rect(const Rect& a, const Rect& b, float t) {
  return Rect{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.width + (b.width - a.width) * t,
              a.height + (b.height - a.height) * t};
}

}  // namespace quorin::ui
