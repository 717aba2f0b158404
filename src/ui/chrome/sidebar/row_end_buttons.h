#pragma once

namespace quorin::ui {

// A button's span across a sidebar row, in window x.
struct ButtonSpan {
  float left = 0;
  float right = 0;
};

// Where a row's end buttons sit, right to left from the row's right edge:
// the end button (remove or menu), a layout's lock, then its reload left of
// the lock or, without one, in the lock's place. The row's painter draws
// them and its hit test finds them here.
struct RowEndButtons {
  ButtonSpan end;
  ButtonSpan lock;
  ButtonSpan reload;
};

inline constexpr float kRowButtonWidth = 18;

RowEndButtons row_end_buttons(float row_right, bool has_lock);

}  // namespace quorin::ui
