/*
 * Converts between window pixels and terminal cells: terminal_grid_layout splits the tab's area,
 * and its result feeds both the scrollbar and the lookup of a cell under a point.
 */
#include "term/terminal_layout.h"

#include <algorithm>
#include <cmath>

namespace quorin::term {

namespace {

std::uint16_t fit(float length, float cell) {
  // Only whole cells count: 805 px at 10 px gives 80. Clamping precedes the cast because
  // converting an out-of-range float is undefined.
  const float n = std::floor(length / cell);
  return static_cast<std::uint16_t>(std::clamp(n, 1.0F, 65535.0F));
}

constexpr float kMinThumb = 28;

}  // namespace

TerminalGridLayout terminal_grid_layout(const TerminalRect& area, float cell_width, float cell_height) {
  TerminalGridLayout l;
  l.area_x = area.x;
  l.area_y = area.y;
  l.area_width = area.width;
  l.header_height = std::min(area.height, 30.0F);
  l.text_x = area.x + 10;
  l.text_y = area.y + l.header_height + 4;
  l.text_width = std::max(area.width - 20, 0.0F);
  l.text_height = std::max(area.height - l.header_height - 8, 0.0F);
  // A minimum of 1 keeps later divisions by the cell size away from zero.
  l.cell_width = std::max(cell_width, 1.0F);
  l.cell_height = std::max(cell_height, 1.0F);
  l.cols = fit(l.text_width, l.cell_width);
  l.rows = fit(l.text_height, l.cell_height);
  return l;
}

ScrollbarRects scrollbar_rects(const TerminalGridLayout& l, std::uint64_t view_offset, std::uint64_t scrollback) {
  ScrollbarRects r;
  if (scrollback == 0 || l.text_height <= kMinThumb) return r;
  r.present = true;
  r.track = {l.text_x + l.text_width, l.text_y, 8, l.text_height};
  const float track = l.text_height;
  // With 24 rows, 76 scrollback lines and a 400 px track the thumb is 96 px; with 2000 lines it
  // would be under 5, so the minimum applies.
  const float thumb =
      std::min(std::max(static_cast<float>(l.rows) / static_cast<float>(scrollback + l.rows) * track, kMinThumb), track);
  const float back = std::min(1.0F, static_cast<float>(view_offset) / static_cast<float>(scrollback));
  r.thumb = {r.track.x, l.text_y + (track - thumb) * (1.0F - back), 8, thumb};
  return r;
}

CellPoint terminal_point_to_cell(const TerminalGridLayout& l, float x, float y) {
  const float row = std::floor((y - l.text_y) / l.cell_height);
  // Rounds to the nearest edge between cells: at 10 px per cell, 14 gives 1 and 16 gives 2.
  const float col = std::round((x - l.text_x) / l.cell_width);
  return CellPoint{static_cast<std::uint16_t>(std::clamp(row, 0.0F, static_cast<float>(l.rows - 1))),
                   static_cast<std::uint16_t>(std::clamp(col, 0.0F, static_cast<float>(l.cols)))};
}

}  // namespace quorin::term
