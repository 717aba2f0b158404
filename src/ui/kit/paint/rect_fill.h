#pragma once

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "gpu/shapes.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Adds a filled rectangle with rounded corners to the list.
inline void fill_rect(gpu::DrawList& list, gpu::Color colour, const Rect& r, float radius) {
  list.rects.push_back(gpu::rect_instance(colour, r.x, r.y, r.width, r.height, radius));
}

}  // namespace quorin::ui
