#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/text_layout.h"

namespace quorin::ui {

// Where a row of a wrapped text view was last found, so walking on from it
// needs no search; dropped whenever the rows change.
struct WrapRowLookup {
  std::uint64_t row = 0;
  std::size_t line = 0;
  std::uint16_t row_in_line = 0;
};

// How many screen rows each line of a wrapped text view takes, with sums
// per block of 512 lines so a jump to a row skips whole blocks.
struct WrapIndex {
  std::vector<std::uint16_t> line_columns;  // width of each line in columns, at most 65,535
  std::vector<std::uint16_t> line_rows;     // rows of each line, 1 to 65,535
  std::vector<std::uint32_t> block_rows;    // rows of each block of 512 lines
  std::uint64_t total_rows = 0;
  float columns = 0;  // the columns the rows were counted for
  std::optional<WrapRowLookup> lookup;
};

inline constexpr std::size_t kWrapBlockLines = 512;

// The wrap state of a text view: its text lines, whether it wraps and at
// which width, what it laid out for the screen and where it is scrolled.
struct WrappedTextState {
  std::vector<std::string> lines;
  bool wrap = false;
  float width = 0;
  std::vector<text::TextLayout> visible_lines;
  std::uint64_t first_row = 0;
  float row_offset = 0;
  std::optional<WrapIndex> index;
};

// A line's width in columns: 1 for every character below U+0080, 2 for any
// other, at most 65,535.
std::uint16_t wrap_columns_of(const std::string& line);

// Keeps the view's rows in step with `wrap` and its width in pixels: starts
// or stops wrapping, or counts the rows again when the width moved by
// 0.5 px or more. True when the rows changed (the view then starts over at
// its first row).
bool update_wrap_index(WrappedTextState& view, bool wrap, float width, float char_width);

}  // namespace quorin::ui
