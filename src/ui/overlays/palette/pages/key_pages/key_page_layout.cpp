/*
 * Works out the rects of key pages from the panel, the shaped labels and the row count, without
 * keeping any state. Buttons are laid from the right edge leftwards, each as wide as its label
 * plus padding.
 */
#include "ui/overlays/palette/pages/key_pages/key_page_layout.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

Rect key_page_back_rect(const text::TextLayout& back, const Rect& panel) {
  return {panel.x + 14, panel.y + 8, text::text_width(back) + 28, 36};
}

Rect key_page_reset_rect(const text::TextLayout& reset, const Rect& panel) {
  const float w = text::text_width(reset) + 28;
  return {panel.x + panel.width - 52 - w, panel.y + 8, w, 36};
}

Rect key_page_row_rect(const Rect& panel, float rows_top, std::size_t n) {
  return {panel.x + 8, rows_top + kKeyRowHeight * static_cast<float>(n), std::max(panel.width - 16, 0.0F),
          kKeyRowHeight};
}

std::size_t key_page_visible_rows(const Rect& panel, float rows_top, std::size_t count) {
  const float room = panel.y + panel.height - 16 - rows_top;
  // The negated test also catches NaN. Zero or negative room must stop here, since casting a
  // negative float to size_t is undefined. With 100 px of room, 100 / 34 floors to 2 rows.
  if (!(room > 0)) return 0;
  return std::min(count, static_cast<std::size_t>(std::floor(room / kKeyRowHeight)));
}

Rect key_row_button(const Rect& row, const text::TextLayout& label, float right) {
  const float w = text::text_width(label) + 16;
  return {right - w, row.y + (row.height - 20) / 2, w, 20};
}

KeyRowButtons key_row_buttons(const Rect& row, const text::TextLayout* restore, const text::TextLayout* unbind) {
  KeyRowButtons b;
  const float edge = row.x + row.width - 14;
  float right = edge;
  if (restore != nullptr) {
    b.restore = key_row_button(row, *restore, right);
    right = b.restore->x - 6;
  }
  if (unbind != nullptr) b.unbind = key_row_button(row, *unbind, right);
  const std::optional<Rect>& leftmost = b.unbind ? b.unbind : b.restore;
  // For a row at x 8 and 584 wide the edge is 578. A 60 px restore button starts at 518, a 56 px
  // unbind button ends at 512 and starts at 456, so the text ends at 446. Without buttons it ends
  // at 578.
  b.text_right = leftmost ? leftmost->x - 10 : edge;
  return b;
}

}  // namespace quorin::ui
