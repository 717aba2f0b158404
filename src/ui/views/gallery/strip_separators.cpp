/*
 * Computes where the thumbnail strip's group lines fall, in the same coordinates as the band, by
 * scaling row distances from the gallery position with the strip's pitch.
 */
#include "ui/views/gallery/strip_separators.h"

#include "ui/views/gallery/gallery_strip.h"

namespace quorin::ui {

std::vector<Rect> strip_group_separators(const Rect& band, bool vertical, std::span<const fs::RowGroup> groups,
                                         float position, float font_size) {
  std::vector<Rect> lines;
  if (groups.size() < 2) return lines;
  const StripCell cell = strip_cell(band, vertical, font_size);
  const float centre = vertical ? band.y + band.height / 2.0F : band.x + band.width / 2.0F;
  const float across = strip_cross_center(band, vertical, font_size);
  const float length = cell.thumb + 12.0F;
  for (std::size_t g = 1; g < groups.size(); ++g) {
    // The last 1 px centres the 2-px line on the gap: first row 4, position 2, pitch 80 and centre
    // 300 give 1.5 * 80 + 300 - 1 = 419, so the line covers 419..421.
    const float at = (static_cast<float>(groups[g].first_row) - 0.5F - position) * cell.pitch + centre - 1.0F;
    const Rect line = vertical ? Rect{across - length / 2.0F, at, length, 2.0F}
                               : Rect{at, across - length / 2.0F, 2.0F, length};
    // Strict comparisons keep a line that is partly in the band and drop one that merely touches
    // its edge.
    const bool inside = vertical ? line.y + line.height > band.y && line.y < band.y + band.height
                                 : line.x + line.width > band.x && line.x < band.x + band.width;
    if (inside) lines.push_back(line);
  }
  return lines;
}

}  // namespace quorin::ui
