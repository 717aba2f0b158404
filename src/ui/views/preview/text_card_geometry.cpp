/*
 * Converts between bytes and x positions in a shaped line, and finds the word around a byte. The
 * glyph functions walk the line's rows in order and work in x from the row's left edge, before any
 * scrolling. The word functions read the UTF-8 text itself and step by whole characters, so their
 * ranges don't split one.
 */
#include "ui/views/preview/text_card_geometry.h"

#include <algorithm>
#include <limits>
#include <span>

#include <unicode/uchar.h>

#include "text/utf8_decode.h"

namespace quorin::ui {

namespace {

bool is_continuation(std::string_view text, std::size_t pos) {
  return pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80;
}

std::uint8_t class_at(std::string_view text, std::size_t pos) {
  return char_class(text::decode_utf8(text, pos).cp);
}

// The start of the character that ends just before `pos`.
std::size_t previous_char(std::string_view text, std::size_t pos) {
  // `pos` must be above 0, or the subtraction wraps around; word_range_at checks this before each
  // call.
  std::size_t p = pos - 1;
  while (p > 0 && is_continuation(text, p)) --p;
  return p;
}

}  // namespace

std::vector<TextRowSpan> range_rects(const text::TextLayout& line, std::uint32_t start, std::uint32_t end) {
  std::vector<TextRowSpan> out;
  for (std::size_t row = 0; row < line.runs.size(); ++row) {
    // The bounds start inside out, so a row without a glyph in range keeps left > right and is
    // dropped below.
    float left = std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
    for (const text::PlacedGlyph& g : line.run_glyphs(line.runs[row])) {
      // A glyph counts whole even when partly covered: one over bytes [2, 5) is taken for the
      // range [3, 4).
      if (g.start >= end || start >= g.end) continue;
      left = std::min(left, g.x);
      right = std::max(right, g.x + g.advance);
    }
    if (left <= right) out.push_back({row, left, right});
  }
  return out;
}

RowX x_at_byte(const text::TextLayout& line, std::uint32_t byte) {
  RowX last{};
  for (std::size_t row = 0; row < line.runs.size(); ++row) {
    for (const text::PlacedGlyph& g : line.run_glyphs(line.runs[row])) {
      if (g.start >= byte) return {row, g.x};
      last = {row, g.x + g.advance};
    }
  }
  return last;
}

std::uint32_t byte_at_x(const text::TextLayout& line, float x, std::size_t row) {
  std::uint32_t end = 0;
  const std::span<const text::PlacedGlyph> glyphs =
      row < line.runs.size() ? line.run_glyphs(line.runs[row]) : std::span<const text::PlacedGlyph>(line.glyphs);
  for (const text::PlacedGlyph& g : glyphs) {
    // With x 10 and advance 8 the centre is 14: a point at 13 gives this glyph's start, one at 14
    // goes on to the next.
    if (g.x + g.advance / 2 > x) return g.start;
    end = std::max(end, g.end);
  }
  return end;
}

std::uint8_t char_class(char32_t c) {
  const auto u = static_cast<UChar32>(c);
  if (c == U'_' || u_isalnum(u)) return 0;
  if (u_isUWhiteSpace(u)) return 1;
  return 2;
}

ByteRange word_range_at(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  while (pos > 0 && is_continuation(text, pos)) --pos;
  // Past the last character there is no class to compare, so the range is empty.
  if (pos == text.size()) return {pos, pos};
  const std::uint8_t cls = class_at(text, pos);
  std::size_t start = pos;
  while (start > 0) {
    const std::size_t before = previous_char(text, start);
    if (class_at(text, before) != cls) break;
    start = before;
  }
  std::size_t end = pos;
  while (end < text.size() && class_at(text, end) == cls) end += text::decode_utf8(text, end).size;
  return {start, end};
}

}  // namespace quorin::ui
