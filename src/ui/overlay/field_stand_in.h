#pragma once

#include <cstdint>
#include <string_view>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "text/text_layout.h"

namespace quorin::ui {

// How an input of a floating piece is drawn while it keeps its text as a
// plain string: an empty input shows its placeholder (at 90 % of the
// opacity, cut to the width) and, when focused, the caret at its start.
// Typed text is not shaped and so not drawn.
struct FieldLook {
  float opacity = 1;
  gpu::Color text;
  gpu::Color placeholder;
  gpu::Color selection;
  bool focused = false;
};
void draw_field_stand_in(gpu::DrawList& list, std::string_view text, const text::TextLayout& placeholder,
                         const text::TextLayout& ellipsis, float x, float centre_y, float width, const FieldLook& look,
                         std::uint16_t pixel_size);

}  // namespace quorin::ui
