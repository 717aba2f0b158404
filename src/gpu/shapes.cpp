/*
 * Builds the rectangle instances for boxes, arcs, lines and outlines, and converts colours between
 * bytes and floats. Every shape is a bounding box plus a few fields whose meaning depends on the
 * shape, so a line and an arc differ mainly in what radius and the arc fields hold. Boxes ask for
 * pixel snapping; arcs and lines of visible length do not.
 */
#include "gpu/shapes.h"

#include <algorithm>
#include <cmath>

namespace quorin::gpu {

namespace {
void set_color(RectInstance& inst, Color color) {
  const auto c = unpack_rgba(color);
  inst.r = c[0];
  inst.g = c[1];
  inst.b = c[2];
  inst.a = c[3];
}
}  // namespace

std::uint8_t to_byte(float value) {
  // The negated test also sends NaN to 0, which a plain `value <= 0` would let through to the
  // cast.
  if (!(value > 0.0f)) return 0;
  return static_cast<std::uint8_t>(std::min(std::round(value), 255.0f));
}

Color scale_alpha(Color color, float factor) {
  // std::clamp passes NaN on, so it is replaced first; a NaN factor gives zero alpha.
  const float f = std::clamp(std::isnan(factor) ? 0.0f : factor, 0.0f, 1.0f);
  return color.with_alpha(to_byte(static_cast<float>(color.a()) * f));
}

Color scale_rgb(Color color, float factor) {
  // A factor above 1 brightens until a channel saturates: 200 at 1.5 would be 300 and becomes 255.
  return Color::from_bytes(to_byte(color.r() * factor), to_byte(color.g() * factor), to_byte(color.b() * factor),
                           color.a());
}

std::array<float, 4> unpack_rgba(Color color) {
  return {color.r() / 255.0f, color.g() / 255.0f, color.b() / 255.0f, color.a() / 255.0f};
}

Color pack_rgba(float r, float g, float b, float a) {
  auto byte = [](float v) { return to_byte(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f); };
  return Color::from_bytes(byte(r), byte(g), byte(b), byte(a));
}

RectInstance rect_instance(Color color, float x, float y, float width, float height, float radius) {
  RectInstance inst;
  inst.x = x;
  inst.y = y;
  inst.width = width;
  inst.height = height;
  set_color(inst, color);
  inst.radius = radius;
  inst.snap = 1;
  return inst;
}

RectInstance arc_instance(Color color, float cx, float cy, float radius, float stroke, float direction,
                          float half_sweep) {
  // The radius runs along the middle of the stroke, so half the stroke lies outside it: radius 10
  // and stroke 4 give 13, a box 26 wide.
  const float l = stroke / 2 + radius + 1;  // one pixel for the antialiasing band
  RectInstance inst;
  inst.x = cx - l;
  inst.y = cy - l;
  inst.width = 2 * l;
  inst.height = 2 * l;
  set_color(inst, color);
  inst.radius = radius;
  inst.stroke = stroke;
  inst.arc_dir = direction;
  inst.arc_half = std::min(kPi, half_sweep);
  inst.snap = 0;
  return inst;
}

RectInstance line_instance(Color color, float x0, float y0, float x1, float y1, float width) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Ends this close give no useful direction, so a square with radius width / 2 stands in as the
  // dot.
  if (length < 0.0001f) return rect_instance(color, x0 - width / 2, y0 - width / 2, width, width, width / 2);
  // From (0, 0) to (6, 8) at width 2 the half extents are 5 and 6: half the span, half the width
  // and one pixel of margin.
  const float hx = std::abs(dx) / 2 + width / 2 + 1;
  const float hy = std::abs(dy) / 2 + width / 2 + 1;
  RectInstance inst;
  inst.x = (x0 + x1) / 2 - hx;
  inst.y = (y0 + y1) / 2 - hy;
  inst.width = 2 * hx;
  inst.height = 2 * hy;
  set_color(inst, color);
  // Here radius carries half the line's length, not a corner radius, and arc_half is -1 instead of
  // a half angle.
  inst.radius = length / 2;
  inst.stroke = width;
  inst.arc_dir = std::atan2(dy, dx);
  inst.arc_half = -1;
  inst.snap = 0;
  return inst;
}

void outline_into(Color color, std::vector<RectInstance>& rects, float x, float y, float width, float height,
                  float stroke, float radius) {
  if (radius > 0) {
    RectInstance band = rect_instance(color, x, y, width, height, radius);
    band.stroke = stroke;
    rects.push_back(band);
    return;
  }
  rects.push_back(rect_instance(color, x, y, width, stroke, radius));
  // The far bars start one stroke inside the edge, so the outline never grows past the box: height
  // 20 and stroke 2 put this one at y + 18.
  rects.push_back(rect_instance(color, x, y + height - stroke, width, stroke, radius));
  rects.push_back(rect_instance(color, x, y, stroke, height, radius));
  rects.push_back(rect_instance(color, x + width - stroke, y, stroke, height, radius));
}

}  // namespace quorin::gpu
