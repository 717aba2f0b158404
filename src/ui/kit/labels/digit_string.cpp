/*
 * Draws numbers such as "3/12" from ready-shaped labels of the ten digits and the slash, without
 * shaping the text again. Measuring and painting share one character lookup, so a measured width
 * matches what is painted.
 */
#include "ui/kit/labels/digit_string.h"

#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

namespace {

const text::TextLayout* label_for(char c, const DigitLabels& digits, const text::TextLayout& slash) {
  if (c >= '0' && c <= '9') return &digits[static_cast<std::size_t>(c - '0')];
  if (c == '/') return &slash;
  // Other characters have no label and take no width.
  return nullptr;
}

}  // namespace

float digit_string_width(std::string_view number, const DigitLabels& digits, const text::TextLayout& slash) {
  float width = 0;
  for (const char c : number) {
    if (const text::TextLayout* label = label_for(c, digits, slash)) width += text::text_width(*label);
  }
  return width;
}

float paint_digit_string(gpu::DrawList& list, std::string_view number, const DigitLabels& digits,
                         const text::TextLayout& slash, gpu::Color colour, std::uint16_t glyph_size, float x, float y) {
  for (const char c : number) {
    const text::TextLayout* label = label_for(c, digits, slash);
    if (label == nullptr) continue;
    draw_text_buffer(list, *label, colour, glyph_size, x, y);
    x += text::text_width(*label);
  }
  // The pen position after the last label, so a caller can continue there.
  return x;
}

}  // namespace quorin::ui
