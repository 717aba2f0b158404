/*
 * Holds the arithmetic for placing pictures, icons and names in the cells of the icon, list and
 * columns views. The functions keep no state: callers pass a cell's origin and sizes and get back
 * rectangles, text positions or the room left for a name. Name placement rests on the row
 * decorations' measure of tag dots and archive marks.
 */
#include "ui/views/icons/icon_cell_geometry.h"

#include <algorithm>

#include "ui/views/details/row_decorations.h"

namespace quorin::ui {

std::uint16_t icon_level_at(std::span<const std::uint16_t> levels, std::int64_t step) {
  // Checked first because an empty list would make `last` -1, and std::clamp needs its low bound
  // not above its high one.
  if (levels.empty()) {
    return 0;
  }
  const std::int64_t last = static_cast<std::int64_t>(levels.size()) - 1;
  return levels[static_cast<std::size_t>(std::clamp<std::int64_t>(step, 0, last))];
}

ImageSize fit_into(float image_width, float image_height, float box_width, float box_height) {
  // Written as negated comparisons so that NaN sizes also end here, not just zero and negative
  // ones.
  if (!(image_width > 0.0F) || !(image_height > 0.0F)) {
    return ImageSize{1.0F, 1.0F};
  }
  // The smaller ratio wins, and small images are enlarged too: 4000 x 1000 in a 200 x 200 box
  // scales by 0.05 to 200 x 50, while 50 x 50 grows to 200 x 200.
  const float scale = std::min(box_width / image_width, box_height / image_height);
  return ImageSize{std::max(1.0F, image_width * scale), std::max(1.0F, image_height * scale)};
}

float thumbnail_radius(const ImageSize& drawn) {
  return std::clamp(0.08F * std::min(drawn.width, drawn.height), 2.0F, 10.0F);
}

Rect centred_in(const ImageSize& size, const Rect& box) {
  return Rect{box.x + (box.width - size.width) / 2.0F, box.y + (box.height - size.height) / 2.0F, size.width,
              size.height};
}

Rect icon_square(float x, float y, float cell_width, float icon_size) {
  return Rect{x + (cell_width - icon_size) / 2.0F, y + 12.0F, icon_size, icon_size};
}

Rect largest_square_in(const Rect& box) {
  const float side = std::max(0.0F, std::min(box.width, box.height));
  return Rect{box.x + (box.width - side) / 2.0F, box.y + (box.height - side) / 2.0F, side, side};
}

// The 12 px repeats the top inset of `icon_square`; change both together, or the name drifts from
// the icon.
float grid_cell_text_top(float cell_y, float icon_size) { return cell_y + 12.0F + icon_size + 6.0F; }

float arranged_cell_text_top(float cell_y, float cell_height) {
  return cell_y + std::max(0.0F, cell_height - kArrangedLabelAllowance) + 6.0F;
}

CellNameLine cell_name_line(float cell_x, float cell_width, float name_width, std::size_t dots, bool archive) {
  const float room = cell_width - 8.0F;
  const NameMarks fitted = name_marks(0.0F, room, name_width, dots, archive);
  const bool fits = name_width <= fitted.name_room;
  const float marks_width = tag_dots_width(dots) + archive_mark_room(archive);
  // The marks count towards the centred block: a 60-px name with 20 px of marks in a 120-px cell
  // at 0 starts at 20.
  const float name_x = fits ? cell_x + (cell_width - name_width - marks_width) / 2.0F : cell_x + 4.0F;
  return CellNameLine{.name_x = name_x, .fits = fits, .marks = name_marks(name_x, room, name_width, dots, archive)};
}

NameMarks list_cell_name_marks(float cell_x, float cell_width, float name_width, std::size_t dots, bool archive) {
  return name_marks(cell_x + kListCellNameX, cell_width - kListCellNameX - kListCellNameEnd, name_width, dots,
                    archive);
}

float columns_row_prefix(bool folder, std::size_t tag_count, bool archive, float mark_width) {
  // `mark_width` counts for archives alone: an archive file with a 10-px mark needs 32 + 16 + 6 =
  // 54 px plus its tag dots.
  return (folder ? 46.0F : 32.0F) + tag_dots_width(tag_count) + (archive ? mark_width + 6.0F : 0.0F) + 6.0F;
}

float columns_name_room(bool folder, std::size_t tag_count, bool archive, float column_width, float mark_width) {
  return std::max(0.0F, column_width - columns_row_prefix(folder, tag_count, archive, mark_width));
}

}  // namespace quorin::ui
