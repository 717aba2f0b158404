#pragma once

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// A ring that draws the eye to something: a 2-px accent stroke around
// `box` (corner radius `radius`) grown outwards by (1 − progress) × 9 px,
// its alpha the accent's times `progress`; nothing at 0.
void draw_pulse_ring(gpu::DrawList& list, const Rect& box, float radius, float progress);

}  // namespace quorin::ui
