/*
 * Computes button spans from the row's right edge: at 240 the end button covers 222 to 240, the
 * lock 204 to 222 and reload 186 to 204, or the lock's span without one.
 */
#include "ui/chrome/sidebar/row_end_buttons.h"

namespace quorin::ui {

RowEndButtons row_end_buttons(float row_right, bool has_lock) {
  const auto span = [row_right](float from, float to) { return ButtonSpan{row_right - from, row_right - to}; };
  const ButtonSpan lock = span(2 * kRowButtonWidth, kRowButtonWidth);
  return RowEndButtons{.end = span(kRowButtonWidth, 0),
                       .lock = lock,
                       .reload = has_lock ? span(3 * kRowButtonWidth, 2 * kRowButtonWidth) : lock};
}

}  // namespace quorin::ui
