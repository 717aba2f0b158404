#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/kit/geometry/rect.h"
#include "ui/views/details/row_decorations.h"

namespace quorin::ui {

// The room an arranged cell keeps below its picture for the name.
inline constexpr float kArrangedLabelAllowance = 32.0F;

// The level at a zoom step, the step kept inside the list (never empty).
std::uint16_t icon_level_at(std::span<const std::uint16_t> levels, std::int64_t step);

struct ImageSize {
  float width = 0.0F;
  float height = 0.0F;
  bool operator==(const ImageSize&) const = default;
};
// An image scaled to fit a box keeping its proportions, each side at least 1.
ImageSize fit_into(float image_width, float image_height, float box_width, float box_height);
// The corner radius of a thumbnail drawn at a size: 8 % of its short side,
// kept within 2..10.
float thumbnail_radius(const ImageSize& drawn);
// A drawn size centred in a box.
Rect centred_in(const ImageSize& size, const Rect& box);

// The square an icon takes in a grid cell at (x, y): centred across the
// cell, 12 px below its top.
Rect icon_square(float x, float y, float cell_width, float icon_size);
// The largest square centred in a box.
Rect largest_square_in(const Rect& box);

// The top of a cell's name line: under a grid cell's icon, under an
// arranged cell's picture. The name's baseline is 12.96 px lower.
float grid_cell_text_top(float cell_y, float icon_size);
float arranged_cell_text_top(float cell_y, float cell_height);
inline constexpr float kCellNameBaseline = 12.960001F;
// A list-style cell's name starts after its 16-px icon and ends 10 px
// before the cell's right edge.
inline constexpr float kListCellNameX = 26.0F;
inline constexpr float kListCellNameEnd = 10.0F;

// The name line under a cell's picture: a name that fits the room its
// marks leave is centred together with them; a longer one starts 4 px in
// and is cut to that room. Its tag dots and archive mark follow it.
struct CellNameLine {
  float name_x = 0;
  bool fits = false;
  NameMarks marks;
};
CellNameLine cell_name_line(float cell_x, float cell_width, float name_width, std::size_t dots, bool archive);
// The name of a list-style cell, after its 16-px icon, and its marks.
NameMarks list_cell_name_marks(float cell_x, float cell_width, float name_width, std::size_t dots, bool archive);

// What a columns-view row keeps for its name after the icon, tag dots and
// archive mark.
float columns_name_room(bool folder, std::size_t tag_count, bool archive, float column_width, float mark_width);
// What a row needs besides its name: the part `columns_name_room` takes off.
float columns_row_prefix(bool folder, std::size_t tag_count, bool archive, float mark_width);

}  // namespace quorin::ui
