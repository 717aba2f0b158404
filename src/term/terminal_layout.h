#pragma once

#include <cstdint>

namespace quorin::term {

// Geometry of a terminal tab in window pixels: a header line, then the text
// area holding the cell grid.
struct TerminalGridLayout {
  float area_x = 0;
  float area_y = 0;
  float area_width = 0;
  float header_height = 0;
  float text_x = 0;
  float text_y = 0;
  float text_width = 0;
  float text_height = 0;
  float cell_width = 1;
  float cell_height = 1;
  std::uint16_t cols = 1;
  std::uint16_t rows = 1;
};

struct TerminalRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};

struct ScrollbarRects {
  bool present = false;
  TerminalRect track{};
  TerminalRect thumb{};
};

TerminalGridLayout terminal_grid_layout(const TerminalRect& area, float cell_width, float cell_height);

// The scrollback bar; absent without scrollback or when the text area is
// 28 px high or less. The thumb sits at the bottom on the live screen.
ScrollbarRects scrollbar_rects(const TerminalGridLayout& layout, std::uint64_t view_offset,
                               std::uint64_t scrollback_lines);

// The cell boundary under a point: row clamped to the screen, column to 0..cols.
struct CellPoint {
  std::uint16_t row;
  std::uint16_t col;
};
CellPoint terminal_point_to_cell(const TerminalGridLayout& layout, float x, float y);

}  // namespace quorin::term
