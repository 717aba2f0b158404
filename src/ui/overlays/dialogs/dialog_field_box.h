#pragma once

#include "gpu/color.h"
#include "text/editing/text_field.h"
#include "text/text_layout.h"
#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The box of a dialog's input: a `bg_chrome` fill and a 1-px outline, both
// with radius 6.
void draw_dialog_field_box(const OverlayCanvas& canvas, const Rect& box, gpu::Color outline, float alpha);

// The dialog's input inside its box: its text 8 px in from either side,
// centred in the box's 30 px, always focused (the dialog takes every key).
void draw_dialog_text_field(const OverlayCanvas& canvas, const Rect& box, const text::TextField& field,
                            const text::TextLayout& placeholder, const text::TextLayout& ellipsis, float alpha);

}  // namespace quorin::ui
