#pragma once

#include "ui/chrome/transfers/transfer_pill.h"

namespace quorin::ui {

enum class TransferPillPress : std::uint8_t {
  Missed,     // not on the pill: the press goes on
  Collapsed,  // not on the pill, and it collapsed the expanded pill: the press goes on
  Taken,      // on the pill
};

// A primary press at (x, y): the capsule expands; "Clear finished" removes
// the finished rows; a row's Pause or Resume flips its job's pause; a row's
// Cancel cancels its running job, or removes the row of a finished one. A
// press inside the expanded pill away from its buttons does nothing, one
// outside it collapses it. Rows that go dismiss their jobs.
TransferPillPress transfer_pill_press(TransferPill& pill, float window_width, float window_height, float x, float y);

}  // namespace quorin::ui
