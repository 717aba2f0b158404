#pragma once

#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "text/editing/text_field.h"
#include "text/text_layout.h"

namespace quorin::ui {

// How and where one text field is drawn. Colours are scaled by the
// opacity; the placeholder by 0.9 of it.
struct TextFieldPaint {
  gpu::Color text_color{};
  gpu::Color placeholder_color{};
  gpu::Color selection_color{};
  float x = 0;         // where the text starts
  float centre_y = 0;  // the middle of the (first shown) line
  float width = 0;
  float opacity = 1;
  const text::TextLayout* placeholder = nullptr;  // shown while the field is empty
  const text::TextLayout* ellipsis = nullptr;     // ends an unfocused text that is cut
  std::uint16_t glyph_size = 14;
  bool focused = false;
};

// Draws the field's selection, text (or placeholder), preedit underline and,
// when focused, its caret. It updates only what painting keeps between
// frames: the scroll position (single line: the caret stays 2 px inside
// the right edge), the first shown line and the first line's centre
// (wrapped: the caret's line stays shown). A secret field leaves no hover
// record for the tooltip.
void draw_text_field(gpu::DrawList& list, const text::TextField& field, const TextFieldPaint& paint);

}  // namespace quorin::ui
