#pragma once

#include <chrono>
#include <cstdint>

namespace quorin::ui {

// The card beside a hovered sidebar row: when it was started, how far it
// has appeared (0 … 1) and its flag byte; while the flag is 0 it waits
// before it shows.
struct SidebarHoverTip {
  std::chrono::steady_clock::time_point start;
  float appear = 0;
  std::uint8_t flag = 0;
};

// How long a tip with flag 0 waits, and the appear progress it then jumps to.
inline constexpr std::chrono::milliseconds kHoverTipDelay{350};
inline constexpr float kHoverTipShown = 0.35F;

}  // namespace quorin::ui
