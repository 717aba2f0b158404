/*
 * Builds line icons from a few primitives, each appending to the list's rectangles in the canvas
 * colour. Every primitive first maps its design points through icon_point. Lengths and corner
 * radii given in design units are then multiplied by the scale, while stroke widths and the dot's
 * diameter are already screen pixels and stay as they are.
 */
#include "ui/kit/paint/icon_canvas.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"

namespace quorin::ui {

IconPoint icon_point(const IconCanvas& canvas, IconPoint design) {
  // The grid's middle (8, 8) lands on the canvas centre; at scale 1.5 the design point (12, 8)
  // lands 6 px to its right.
  return IconPoint{(design.x - 8.0F) * canvas.scale + canvas.centre_x, (design.y - 8.0F) * canvas.scale + canvas.centre_y};
}

void icon_line(gpu::DrawList& list, const IconCanvas& canvas, IconPoint a, IconPoint b, float width) {
  const IconPoint pa = icon_point(canvas, a);
  const IconPoint pb = icon_point(canvas, b);
  // Taking the minimum and the absolute difference lets the ends come in either order. The box
  // reaches half a width past both ends, and the equal corner radius rounds them off.
  list.rects.push_back(gpu::rect_instance(canvas.colour, std::min(pa.x, pb.x) - width / 2.0F,
                                          std::min(pa.y, pb.y) - width / 2.0F, std::abs(pb.x - pa.x) + width,
                                          std::abs(pb.y - pa.y) + width, width / 2.0F));
}

void icon_line_any(gpu::DrawList& list, const IconCanvas& canvas, IconPoint a, IconPoint b, float width) {
  const IconPoint pa = icon_point(canvas, a);
  const IconPoint pb = icon_point(canvas, b);
  // Only a line that leaves both axes goes on to the rotated bar; the box of icon_line would fill
  // the whole area between the ends of a slanted line.
  if (std::abs(pb.x - pa.x) < 0.001F || std::abs(pb.y - pa.y) < 0.001F) return icon_line(list, canvas, a, b, width);
  list.rects.push_back(gpu::line_instance(canvas.colour, pa.x, pa.y, pb.x, pb.y, width));
}

void icon_dot(gpu::DrawList& list, const IconCanvas& canvas, IconPoint p, float diameter) {
  const IconPoint c = icon_point(canvas, p);
  // A corner radius of half the side turns the square into a disc.
  list.rects.push_back(gpu::rect_instance(canvas.colour, c.x - diameter / 2.0F, c.y - diameter / 2.0F, diameter,
                                          diameter, diameter / 2.0F));
}

void icon_half_arc(gpu::DrawList& list, const IconCanvas& canvas, IconPoint centre, float radius, float width) {
  const IconPoint c = icon_point(canvas, centre);
  list.rects.push_back(gpu::arc_instance(canvas.colour, c.x, c.y, radius * canvas.scale, width, 0.0F, gpu::kPi));
}

void icon_bar(gpu::DrawList& list, const IconCanvas& canvas, IconPoint p, float length, float radius) {
  const IconPoint tl = icon_point(canvas, p);
  // The point is the bar's top left corner, not its centre.
  list.rects.push_back(gpu::rect_instance(canvas.colour, tl.x, tl.y, length * canvas.scale, 2.6F * canvas.scale,
                                          radius * canvas.scale));
}

void icon_round_rect(gpu::DrawList& list, const IconCanvas& canvas, IconPoint p, float w, float h, float radius,
                     float stroke) {
  const IconPoint tl = icon_point(canvas, p);
  gpu::outline_into(canvas.colour, list.rects, tl.x, tl.y, w * canvas.scale, h * canvas.scale, stroke,
                    radius * canvas.scale);
}

}  // namespace quorin::ui
