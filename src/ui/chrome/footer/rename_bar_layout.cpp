/*
 * Places the batch-rename bar from the right edge inwards: two buttons, the status text, then two
 * equal fields in what is left.
 */
#include "ui/chrome/footer/rename_bar_layout.h"

#include <algorithm>

namespace quorin::ui {

RenameBarLayout rename_bar_layout(float width, float height, float row_height, float reveal, float status_width) {
  RenameBarLayout l;
  // The bar rides on the revealed part of the row: height 600, row 30, reveal 0.5 gives 600 - 15 -
  // 30 = 555.
  const float b = height - row_height * std::clamp(reveal, 0.0F, 1.0F) - kRenameBarHeight;
  l.top = b;
  l.text_centre = b + 15.0F;
  const float a = width - 8.0F - 60.0F;
  const float f = a - 6.0F - 60.0F;
  l.second_button = Rect{a, b + 4.0F, 60.0F, 22.0F};
  l.first_button = Rect{f, b + 4.0F, 60.0F, 22.0F};
  const float d = std::max(8.0F, f - 10.0F - status_width);
  l.status_x = d;
  // With d = 556, g is (546 - 38) / 2 = 254, so the replacement box ends at 546.
  const float g = std::max(24.0F, std::max(0.0F, std::max(8.0F, d - 10.0F) - 38.0F) / 2.0F);
  l.text_width = std::max(0.0F, g - 12.0F);
  l.pattern_box = Rect{8.0F, b + 3.0F, g, 24.0F};
  l.pattern_text_x = 14.0F;
  const float left = 14.0F + g;
  l.arrow_centre_x = left + 9.0F;
  l.replacement_box = Rect{left + 24.0F, b + 3.0F, g, 24.0F};
  l.replacement_text_x = left + 30.0F;
  return l;
}

}  // namespace quorin::ui
