#pragma once

#include "gpu/color.h"
#include "ui/overlay/overlay_canvas.h"
#include "ui/rect.h"

namespace quorin::ui {

// The box of a dialog's input: a `bg_chrome` fill and a 1-px outline, both
// with radius 6.
void draw_dialog_field_box(const OverlayCanvas& canvas, const Rect& box, gpu::Color outline, float alpha);

}  // namespace quorin::ui
