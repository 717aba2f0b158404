#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/chrome/transfers/transfer_pill.h"

namespace quorin::ui {

// The part of the pill under the pointer.
enum class TransferPillPart : std::uint8_t {
  Collapsed = 0,      // the collapsed capsule
  Expanded = 1,       // the expanded pill away from its buttons
  ClearFinished = 2,  // "Clear finished"
  Pause = 3,          // a row's Pause or Resume
  Cancel = 4,         // a row's Cancel
};

struct TransferPillHit {
  TransferPillPart part = TransferPillPart::Collapsed;
  std::size_t row = 0;  // an index into `rows`, for Pause and Cancel
};

// What the pointer at (x, y) of a window of that size is on. Nothing while
// the pill is less than half shown or has no rows; while it is less than
// half expanded only the capsule is hit.
std::optional<TransferPillHit> transfer_pill_hit(const TransferPill& pill, float window_width, float window_height,
                                                 float x, float y);

}  // namespace quorin::ui
