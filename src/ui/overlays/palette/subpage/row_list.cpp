/*
 * Does the row arithmetic shared by settings pages with one list: clamping the scroll, counting
 * the rows that fit and placing them.
 */
#include "ui/overlays/palette/subpage/row_list.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/palette_geometry.h"

namespace quorin::ui {

std::size_t first_row_within(std::size_t first, std::size_t total) {
  return total == 0 ? 0 : std::min(first, total - 1);
}

// With 20 rows and 8 shown the last start is 12; a list that fits whole stays at 0.
std::size_t last_first_row(std::size_t total, std::size_t shown) { return total > shown ? total - shown : 0; }

std::size_t even_rows_fit(const EvenRows& rows, std::size_t total) {
  const float room = rows.panel.height - kPaletteHeaderHeight - rows.strip - 16;
  // Must come before the cast, as converting a negative float to an unsigned type is undefined.
  if (room <= 0) return 0;
  return std::min(total, static_cast<std::size_t>(std::floor(room / rows.height)));
}

Rect even_row_rect(const EvenRows& rows, std::size_t n) {
  const Rect& panel = rows.panel;
  return Rect{panel.x + 8, panel.y + kPaletteListTop + rows.strip + rows.height * static_cast<float>(n),
              std::max(panel.width - 16, 0.0F), rows.height};
}

std::vector<PlacedRow> even_rows_shown(const EvenRows& rows, std::size_t first, std::size_t total, std::size_t fit) {
  std::vector<PlacedRow> shown;
  // Stops at the list's end even when more rows would fit.
  for (std::size_t n = 0; n < fit && first + n < total; ++n) shown.push_back({first + n, even_row_rect(rows, n)});
  return shown;
}

}  // namespace quorin::ui
