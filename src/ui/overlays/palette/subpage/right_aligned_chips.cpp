/*
 * Places a row's chips from its right edge, centred in its height.
 */
#include "ui/overlays/palette/subpage/right_aligned_chips.h"

namespace quorin::ui {

std::vector<Rect> right_aligned_chips(std::span<const text::TextLayout> labels, const Rect& row) {
  std::vector<Rect> out(labels.size());
  float right = row.x + row.width - 10;
  const float y = row.y + (row.height - 24) / 2;
  // Runs backwards, yet out[i] still belongs to labels[i]; the decrement inside the test stops at
  // 0 without wrapping.
  for (std::size_t i = labels.size(); i-- > 0;) {
    const float w = text::text_width(labels[i]) + 20;
    out[i] = Rect{right - w, y, w, 24};
    right -= w + 6;
  }
  return out;
}

}  // namespace quorin::ui
