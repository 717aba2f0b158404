#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/text_layout.h"

namespace quorin::ui {

// Where a byte range of a shaped line lies on one of its visual rows: the
// row and the leftmost and rightmost x of the glyphs in range, from the
// row's left edge.
struct TextRowSpan {
  std::size_t row = 0;
  float left = 0;
  float right = 0;
  bool operator==(const TextRowSpan&) const = default;
};

// Every visual row of the line holding a glyph that overlaps [start, end)
// (its start < end and start < its end), in row order.
std::vector<TextRowSpan> range_rects(const text::TextLayout& line, std::uint32_t start, std::uint32_t end);

struct RowX {
  std::size_t row = 0;
  float x = 0;
  bool operator==(const RowX&) const = default;
};

// The row and x of the first glyph starting at or after `byte`; past the
// last glyph, the last row and the end of its last glyph (row 0, x 0 for a
// line without glyphs).
RowX x_at_byte(const text::TextLayout& line, std::uint32_t byte);

// The start byte of the first glyph whose centre lies right of `x` on the
// line's visual row `row` (the whole line when it has one row); when none
// does, the largest end byte of that row.
std::uint32_t byte_at_x(const text::TextLayout& line, float x, std::size_t row = 0);

// Word selection classes: 0 a word character (a letter or digit of any
// script, or "_"), 1 white space, 2 anything else.
std::uint8_t char_class(char32_t c);

struct ByteRange {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const ByteRange&) const = default;
};

// The run of characters of one class around `pos` (clamped to the text and
// snapped back to a character boundary); empty where no character is.
ByteRange word_range_at(std::string_view text, std::size_t pos);

}  // namespace quorin::ui
