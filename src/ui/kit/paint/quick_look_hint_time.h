#pragma once

#include <optional>

namespace quorin::ui {

// How long windows have been used while the space-bar preview hints may
// still be offered: the time counted (ms), the last 3-s mark reached and
// the flag that ends the count.
struct QuickLookHintTime {
  double counted_ms = 0;
  std::optional<double> last_mark_ms;
  bool done = false;
};

// The count every window adds to.
QuickLookHintTime& quick_look_hint_time();

// One frame of `dt` seconds: counted while no hint condition holds (space
// already opens a preview, or both hints were shown) and up to 60 s; the
// mark moves to the count whenever it is unset or 3 s behind. Past 60 s,
// or once a hint condition holds, the count ends for good.
void advance_quick_look_hint_time(QuickLookHintTime& time, float dt, bool hint_condition);

}  // namespace quorin::ui
