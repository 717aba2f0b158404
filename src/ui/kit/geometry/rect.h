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

// The point lies in the rectangle, its right and bottom edges left out, so
// of two rectangles that share an edge only one holds a point on it.
inline bool holds_point(const Rect& r, float x, float y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// The point lies in the rectangle or on any of its edges.
inline bool touches_point(const Rect& r, float x, float y) {
  return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

// touches_point for a rectangle given by its left, top, width and height.
inline bool box_touches_point(float x, float y, float left, float top, float width, float height) {
  return touches_point(Rect{left, top, width, height}, x, y);
}

// Each of x, y, width and height moved from a towards b by t.
inline Rect lerp_rect(const Rect& a, const Rect& b, float t) {
  return Rect{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.width + (b.width - a.width) * t,
              a.height + (b.height - a.height) * t};
}

}  // namespace quorin::ui
