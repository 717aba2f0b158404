/*
 * Paints numbers from digit and slash layouts shaped beforehand, so a changing number needs no new
 * shaping. The string functions share label_for, which makes the measured width match what is
 * painted. paint_digit_cells takes an integer instead and sets its digits in equal cells that end
 * at a right edge.
 */
#include "ui/kit/paint/digit_string.h"

#include <algorithm>

#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

namespace {

const text::TextLayout* label_for(char c, const DigitLabels& digits, const text::TextLayout& slash) {
  if (c >= '0' && c <= '9') return &digits[static_cast<std::size_t>(c - '0')];
  if (c == '/') return &slash;
  // Other characters are skipped: they take no width and paint nothing.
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
  return x;
}

float widest_digit_width(const DigitLabels& digits) {
  float widest = 0;
  for (const text::TextLayout& digit : digits) widest = std::max(widest, text::text_width(digit));
  return widest;
}

std::uint32_t decimal_digits(std::uint64_t number) {
  // Starts at 1 so that 0 counts as one digit.
  std::uint32_t count = 1;
  while (number >= 10) {
    number /= 10;
    ++count;
  }
  return count;
}

void paint_digit_cells(gpu::DrawList& list, std::uint64_t number, const DigitLabels& digits, float cell_width,
                       gpu::Color colour, std::uint16_t glyph_size, float right, float y) {
  const std::uint32_t count = decimal_digits(number);
  std::uint64_t place = 1;
  // One multiplication fewer than there are digits, so even a 20-digit number needs only 10^19,
  // which fits 64 bits.
  for (std::uint32_t i = 1; i < count; ++i) place *= 10;
  float cell_left = right - static_cast<float>(count) * cell_width;
  for (; place > 0; place /= 10) {
    // For 407 the places 100, 10 and 1 give 4, 0 and 7; then 1 / 10 is 0 and the loop ends.
    const text::TextLayout& digit = digits[(number / place) % 10];
    draw_text_buffer(list, digit, colour, glyph_size, cell_left + (cell_width - text::text_width(digit)) / 2, y);
    cell_left += cell_width;
  }
}

}  // namespace quorin::ui
