/*
 * Starts and steps a spring value that runs from 1 toward 0. The optional holds a pulse just while
 * one runs; a step empties it at the end.
 */
#include "ui/views/file_view/cursor_pulse.h"

#include <utility>

#include "ui/kit/paint/animation.h"

namespace quorin::ui {

CursorPulse start_cursor_pulse(std::string item, std::uint64_t listing) {
  return CursorPulse{.item = std::move(item), .listing = listing, .value = 1.0F, .velocity = 0.0F};
}

bool step_cursor_pulse(std::optional<CursorPulse>& pulse, const std::optional<std::string>& cursor,
                       std::uint64_t listing, float dt) {
  if (!pulse) return false;
  // A tab without a cursor differs from the item too, so losing the cursor ends the pulse.
  if (cursor != pulse->item || listing != pulse->listing) {
    pulse.reset();
    return false;
  }
  spring_step(pulse->value, pulse->velocity, 0.0F, dt, kCursorPulsePeriod);
  if (pulse->value <= kCursorPulseEnd) {
    pulse.reset();
    return false;
  }
  return true;
}

}  // namespace quorin::ui
