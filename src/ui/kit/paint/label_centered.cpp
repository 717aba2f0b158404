/*
 * Centres a label by its measured ink instead of its advance box; x is left unrounded, so it may
 * fall between pixels.
 */
#include "ui/kit/paint/label_centered.h"

#include <cmath>

namespace quorin::ui {

void draw_label_centered(gpu::DrawList& list, const InkCenteredLabel& label, const Rect& rect, gpu::Color colour) {
  draw_text_buffer(list, label.layout, colour, label.font_size, rect.x + rect.width / 2 - label.ink_center_x,
                   std::round(rect.y + rect.height / 2 + label.ink_center_height));
}

}  // namespace quorin::ui
