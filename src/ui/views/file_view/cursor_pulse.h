#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorin::ui {

// A ring that springs out from the cursor item when the window put the
// cursor there for the user (a created, renamed or revealed item), so the
// eye finds it. It lasts while the cursor stays on that item of the same
// listing.
struct CursorPulse {
  std::string item;
  std::uint64_t listing = 0;  // the tab's load generation at the start
  float value = 1.0F;
  float velocity = 0.0F;
};

// The spring's period, and the value at which the pulse is over.
inline constexpr float kCursorPulsePeriod = 0.55F;
inline constexpr float kCursorPulseEnd = 0.001F;

// A pulse from the cursor item `item` of the listing `listing`.
CursorPulse start_cursor_pulse(std::string item, std::uint64_t listing);

// One frame (frame time `dt`) of a pulse whose tab now has its cursor on
// `cursor` and the listing `listing`: it springs toward 0 while both are
// unchanged, and is dropped once it fell to 0.001 or they changed. True
// while it still moves.
bool step_cursor_pulse(std::optional<CursorPulse>& pulse, const std::optional<std::string>& cursor,
                       std::uint64_t listing, float dt);

}  // namespace quorin::ui
