#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "term/terminal_cell.h"

namespace quorin::term {

// How many lines beyond the screen the main screen keeps.
inline constexpr std::size_t kScrollbackLines = 2000;

// Lines of a screen; O(1) to add or drop at both ends.
using LineRing = std::deque<TerminalLine>;

// The main screen while the alternate screen is shown.
struct SavedScreen {
  LineRing lines;
  std::uint16_t cursor_col = 0;
  std::uint16_t cursor_row = 0;
};

// The screen and scrollback of one terminal: the last `rows` lines of the
// ring are the screen, the ones before them the scrollback, oldest first.
struct TerminalGrid {
  LineRing lines;
  std::string title;
  std::optional<SavedScreen> saved_main;
  std::optional<std::string> reported_folder;
  std::uint64_t view_offset = 0;    // lines scrolled back from the live screen
  std::uint64_t lines_dropped = 0;  // lines removed from the ring's front so far
  std::uint16_t cursor_col = 0;     // may equal cols: a wrap is pending
  std::uint16_t cursor_row = 0;
  std::uint16_t saved_col = 0;
  std::uint16_t saved_row = 0;
  std::uint32_t screen_epoch = 0;  // bumped by each main/alternate switch
  std::uint16_t cols = 1;
  std::uint16_t rows = 1;
  std::uint16_t region_top = 0;
  std::uint16_t region_bottom = 0;
  bool cursor_visible = true;
  bool bracketed_paste = false;
  bool app_cursor_keys = false;
  TerminalColor fg{};
  TerminalColor bg{};
  std::uint8_t attrs = 0;
};

TerminalGrid new_terminal_grid(std::uint16_t cols, std::uint16_t rows);

// Ring index of screen row 0 (the view offset applied).
std::size_t screen_top(const TerminalGrid& grid);
// The line that shows screen row `row`.
TerminalLine& screen_line(TerminalGrid& grid, std::uint16_t row);
// Makes the line at least n cells long, new cells blank in `bg`.
void grow_line(TerminalLine& line, std::size_t n, TerminalColor bg);
inline void extend_line(TerminalLine& line, std::size_t n, TerminalColor bg) {
  if (line.size() < n) grow_line(line, n, bg);
}

void line_feed(TerminalGrid& grid);
void scroll_region_up(TerminalGrid& grid, std::uint32_t n);
void scroll_region_down(TerminalGrid& grid, std::uint32_t n);
void erase_in_line(TerminalGrid& grid, std::uint32_t mode);
void erase_in_display(TerminalGrid& grid, std::uint32_t mode);
void set_alt_screen(TerminalGrid& grid, bool on);
void resize_terminal_grid(TerminalGrid& grid, std::uint16_t cols, std::uint16_t rows);

// Moves the view into the scrollback (positive) or back towards the live
// screen; returns the change actually made.
std::int32_t scroll_terminal_view(TerminalGrid& grid, std::int32_t delta);
// Absolute number of the line shown in view row `row` (no range check).
std::uint64_t view_row_line_number(const TerminalGrid& grid, std::uint16_t row);
// The cells of view row `row`; empty when no such line exists.
const TerminalLine& terminal_screen_row(const TerminalGrid& grid, std::uint16_t row);
// Text of absolute lines sl..el, from column sc of the first to column ec of
// the last; trailing white space of each line removed, lines joined by "\n".
std::string grid_lines_text(const TerminalGrid& grid, std::uint64_t sl, std::uint16_t sc, std::uint64_t el,
                            std::uint16_t ec);
// Keeps only the cursor's line, at the top of an otherwise empty screen.
void clear_terminal_buffer(TerminalGrid& grid);

}  // namespace quorin::term
