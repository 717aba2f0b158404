#pragma once

#include "gpu/color.h"
#include "gpu/instances.h"

namespace quorin::gpu {

inline constexpr float kPi = 3.1415927f;

// A rounded (or square) filled box that may be snapped to pixels.
RectInstance rect_instance(Color color, float x, float y, float width, float height, float radius);
// A ring segment around (cx, cy): `direction` is the middle of the arc,
// `half_sweep` its half angle (π or more draws a full ring).
RectInstance arc_instance(Color color, float cx, float cy, float radius, float stroke, float direction,
                          float half_sweep);
// A capsule from (x0, y0) to (x1, y1) with round caps; a dot when the ends meet.
RectInstance line_instance(Color color, float x0, float y0, float x1, float y1, float width);

}  // namespace quorin::gpu
