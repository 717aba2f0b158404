/*
 * Draws a faded icon and name in one row, each being optional. The icon goes through draw_row_icon
 * and is faded afterwards; the name's colour is faded before its glyphs are drawn.
 */
#include "ui/kit/paint/item_label_paint.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/paint/row_icon_paint.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

void draw_item_label(gpu::DrawList& list, const ItemLabel& label) {
  const float fade = std::clamp(label.fade, 0.0F, 1.0F);
  if (label.icon != nullptr && label.icons != nullptr) {
    // draw_row_icon takes no alpha and may add a badge too, so everything added from this index on
    // is faded, and icons already in the list keep theirs.
    const std::size_t before = list.icons.size();
    draw_row_icon(list, *label.icons, *label.icon, label.x + 4, std::round(label.y + (label.row_height - 16) / 2));
    for (std::size_t i = before; i < list.icons.size(); ++i) list.icons[i].a *= fade;
  }
  if (label.name == nullptr || label.max_width <= 0) return;
  const gpu::Color colour = gpu::scale_alpha(label.colour, fade);
  const float baseline = label.y + 0.75F * label.row_height;
  const float x = label.x + kItemLabelTextOffset;
  if (label.ellipsis != nullptr) {
    draw_text_truncated(list, *label.name, *label.ellipsis, colour, label.pixel_size, x, label.max_width, baseline);
  } else {
    draw_text_buffer(list, *label.name, colour, label.pixel_size, x, baseline);
  }
}

}  // namespace quorin::ui
