#pragma once

#include <cstdint>

namespace quorin::ui {

// Pixels scrolled towards one scroll target during a trackpad gesture that
// have not yet made a whole step there.
struct WheelAccumulator {
  bool started = false;  // the gesture has produced its first step here
  float remainder = 0.0F;
};

enum class WheelDeltaKind : std::uint8_t { Lines, Pixels };

// Whole steps of one wheel or trackpad event for a target whose step is
// `step` pixels. A notched wheel (lines) always gives one step in the
// direction; pixels outside a gesture give none; the first pixel event of
// a gesture gives one step at once, later ones gather in the accumulator,
// which a change of direction empties. `direction` is +1 or -1.
std::int32_t wheel_steps(WheelDeltaKind kind, std::int32_t direction, bool gesture_active, WheelAccumulator& acc,
                         double delta, float step);

// The sign of a delta as a direction step: -1, 0 or +1.
std::int32_t delta_direction(double delta);

}  // namespace quorin::ui
