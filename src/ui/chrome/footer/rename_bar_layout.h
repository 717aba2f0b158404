#pragma once

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

inline constexpr float kRenameBarHeight = 30.0F;

// The batch-rename bar just above a pane's footer row, pane-local.
struct RenameBarLayout {
  float top = 0;
  float text_centre = 0;
  Rect pattern_box;
  float pattern_text_x = 0;
  Rect replacement_box;
  float replacement_text_x = 0;
  float text_width = 0;  // of both fields' texts
  float arrow_centre_x = 0;
  Rect first_button;
  Rect second_button;
  float status_x = 0;
};

// For a pane `width` x `height` whose footer row of `row_height` is
// revealed by `reveal`, with a status text `status_width` wide.
RenameBarLayout rename_bar_layout(float width, float height, float row_height, float reveal, float status_width);

}  // namespace quorin::ui
