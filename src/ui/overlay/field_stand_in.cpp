/*
 * Paints an empty input's placeholder, then its caret, into the caller's draw list, and leaves the
 * list untouched once there is text.
 */
#include "ui/overlay/field_stand_in.h"

#include "gpu/shapes.h"
#include "ui/frame/text_painting.h"

namespace quorin::ui {

void draw_field_stand_in(gpu::DrawList& list, std::string_view text, const text::TextLayout& placeholder,
                         const text::TextLayout& ellipsis, float x, float centre_y, float width, const FieldLook& look,
                         std::uint16_t pixel_size) {
  if (!text.empty()) return;
  draw_text_truncated(list, placeholder, ellipsis, gpu::scale_alpha(look.placeholder, 0.9F * look.opacity), pixel_size,
                      x, width, centre_y + 5);
  if (look.focused) {
    // The caret straddles the centre line: with centre_y 100 it runs from 91 to 109.
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(look.text, look.opacity), x, centre_y - 9, 1.5F, 18, 0));
  }
}

}  // namespace quorin::ui
