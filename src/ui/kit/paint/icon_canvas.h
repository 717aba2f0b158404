#pragma once

#include "gpu/color.h"
#include "gpu/draw_list.h"

namespace quorin::ui {

// The drawing grid of the line icons: icons are designed on a 16 × 16 grid
// centred at (8, 8) and mapped onto the screen around `centre`.
struct IconCanvas {
  float scale = 1;  // screen pixels per design unit
  float centre_x = 0;
  float centre_y = 0;
  gpu::Color colour;
};

struct IconPoint {
  float x = 0;
  float y = 0;
};

// A design point on the screen.
IconPoint icon_point(const IconCanvas& canvas, IconPoint design);

// A straight stroke `width` px wide between two design points, meant for
// lines along an axis (a box around both ends).
void icon_line(gpu::DrawList& list, const IconCanvas& canvas, IconPoint a, IconPoint b, float width);
// Any line: along an axis as icon_line, otherwise a rotated bar.
void icon_line_any(gpu::DrawList& list, const IconCanvas& canvas, IconPoint a, IconPoint b, float width);
// A disc of `diameter` screen pixels centred on a design point.
void icon_dot(gpu::DrawList& list, const IconCanvas& canvas, IconPoint p, float diameter);
// The arc primitive from angle 0 to π around a design point, radius in
// design units, `width` px wide.
void icon_half_arc(gpu::DrawList& list, const IconCanvas& canvas, IconPoint centre, float radius, float width);
// A filled bar at a design point, `length` design units wide and 2.6 high.
void icon_bar(gpu::DrawList& list, const IconCanvas& canvas, IconPoint p, float length, float radius);
// The outline of a rounded rectangle at a design point, w × h design units,
// its stroke `stroke` px wide.
void icon_round_rect(gpu::DrawList& list, const IconCanvas& canvas, IconPoint p, float w, float h, float radius,
                     float stroke);

}  // namespace quorin::ui
