#pragma once

#include "gpu/color.h"
#include "gpu/draw_list.h"

namespace quorin::ui {

// A bookmark ribbon of height `size` centred at (cx, cy), filled or drawn as
// an outline.
void draw_bookmark_ribbon(gpu::DrawList& list, gpu::Color color, bool filled, float cx, float cy, float size);

}  // namespace quorin::ui
