#pragma once

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

// Pushes the label's glyphs with its ink centred in the rectangle, the
// baseline snapped to a whole pixel.
void draw_label_centered(gpu::DrawList& list, const InkCenteredLabel& label, const Rect& rect, gpu::Color colour);

}  // namespace quorin::ui
