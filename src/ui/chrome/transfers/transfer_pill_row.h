#pragma once

#include <cstddef>

#include "ui/kit/geometry/rect.h"
#include "ui/chrome/transfers/transfer_pill.h"

namespace quorin::ui {

// How one shown row of the expanded pill is laid out: whether the pointer
// is on it (its pause or resume action then shows), where that action
// starts and where the right column (Cancel) starts.
struct TransferPillRowLayout {
  bool hovered = false;
  float action_x = 0;
  float right_column_x = 0;
};

// Row `index` of `rows` (one of the last five) in the pill at `pill_rect`;
// the pointer is in window pixels.
TransferPillRowLayout transfer_pill_row(const TransferPill& pill, std::size_t index, const Rect& pill_rect,
                                        float pointer_x, float pointer_y);

}  // namespace quorin::ui
