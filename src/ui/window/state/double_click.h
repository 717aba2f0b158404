#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/clock.h"

namespace quorin::ui {

// The program counts clicks itself: the window system reports presses
// without a click count.

// The desktop's double-click interval (seconds) as the program uses it:
// rounded to whole milliseconds and kept within 200..1500 ms; 500 ms when
// the value is not a positive finite number.
std::chrono::milliseconds clamp_double_click_interval(double seconds);

// Where presses take their time and the double-click interval from. Both
// are asked anew on every press, so a changed desktop setting counts from
// the next press on; tests replace them.
struct PressTiming {
  const base::Clock* clock = &base::system_clock();
  // The desktop's interval in seconds; none when the desktop gives none.
  std::function<std::optional<double>()> system_interval;

  base::SteadyTime now() const { return clock->now(); }
  std::chrono::milliseconds double_click_interval() const;
};

// The desktop's value as read from the X server's settings.
std::optional<double> desktop_double_click_seconds();

// The last plain press on a row of a pane: the row (or, in the columns
// view, the entry), where it was pressed in window pixels, and when.
struct RowClickRecord {
  std::size_t row = 0;
  float x = 0.0F;
  float y = 0.0F;
  std::optional<base::SteadyTime> time;  // none: no record
};

// Whether a press on `row` at (x, y) is the second click of the recorded
// one: same row, no later than the interval (equal counts) and within 2
// physical pixels on both axes at the UI scale.
bool row_double_click(const RowClickRecord& record, std::size_t row, base::SteadyTime now, float x, float y,
                      float ui_scale, std::chrono::milliseconds interval);

// The last press on the blank area of a file view.
struct BlankPressRecord {
  std::uint32_t pane_id = 0;
  std::optional<base::SteadyTime> time;  // none: no record
};

// A press on a keyed target (a split divider, a column edge): the key holds
// the id in its upper 32 bits, a sub-code and a kind in the low bytes.
struct TargetPressRecord {
  std::uint64_t key = 0;
  std::optional<base::SteadyTime> time;
};

// The keys of the keyed targets: a split divider (kind 0) and a details
// column edge (kind 1, whose sub-code is the column code).
std::uint64_t divider_target_key(std::uint32_t split_id);
std::uint64_t column_edge_target_key(std::uint32_t pane_id, std::uint8_t column);

// Whether a press on the target `key` is the second click of the previous
// press on the same target (no later than the interval). The press is
// recorded in `record`, without a time after a double click so that a third
// press is a first click again.
bool same_target_double_click(const PressTiming& timing, const TargetPressRecord& previous, std::uint64_t key,
                              TargetPressRecord& record);

// The last press on a text preview: where in the text, on which pane,
// when, and how many clicks it made.
struct TextClickRecord {
  std::uint64_t line = 0;
  std::uint64_t byte = 0;
  std::uint32_t pane_id = 0;
  std::uint8_t count = 0;
  std::optional<base::SteadyTime> time;  // none: no record
};

// The click count of a press at (line, byte) on the pane: one more than
// the recorded press (at most 3) when it was at exactly that position of
// the same pane no longer than the interval ago, else 1. The press
// becomes the record.
std::uint8_t count_text_click(TextClickRecord& record, std::uint32_t pane_id, std::uint64_t line, std::uint64_t byte,
                              base::SteadyTime now, std::chrono::milliseconds interval);

// Whether a press on the blank area of a pane follows the recorded press
// on the same pane within the interval.
bool blank_press_pairs(const BlankPressRecord& previous, std::uint32_t pane_id, base::SteadyTime now,
                       std::chrono::milliseconds interval);

}  // namespace quorin::ui
