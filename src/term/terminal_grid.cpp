/*
 * Keeps a terminal's screen and scrollback in one ring of lines and does the scrolling, erasing,
 * resizing and text reading on it. A screen row becomes a ring index through screen_top, which
 * also applies view_offset, so an edit meant for the live screen needs that offset to be zero
 * first. An absolute line number is lines_dropped plus the ring index, so code that removes lines
 * from the front of the live ring has to count them. Lines may be shorter than the screen: cells
 * past a line's end count as blank.
 */
#include "term/terminal_grid.h"

#include <algorithm>

#include "base/utf8_iter.h"

namespace quorin::term {

namespace {

// Lives as long as the program, so a reference to it can be returned for a row that has no line.
const TerminalLine kNoLine{};

// Only in this state do lines leaving the top enter the scrollback; a partial region or the
// alternate screen scrolls in place.
bool full_screen_region(const TerminalGrid& g) {
  return g.region_top == 0 && g.region_bottom == g.rows - 1 && !g.saved_main;
}

void drop_front_beyond(TerminalGrid& g, std::size_t keep) {
  while (g.lines.size() > keep) {
    g.lines.pop_front();
    ++g.lines_dropped;
  }
}

// Once the scrollback is full, the line falling off its far end becomes
// the new bottom line: emptied, but keeping its cells' storage, so a
// scrolling terminal writes into memory it already has instead of
// allocating (and first touching) a new line for every line feed.
void recycle_oldest_line(TerminalGrid& g) {
  TerminalLine line = std::move(g.lines.front());
  g.lines.pop_front();
  // The ring's length stays the same here, so this count is the only sign that every remaining
  // line moved down one index.
  ++g.lines_dropped;
  line.clear();
  g.lines.push_back(std::move(line));
}

// Steps shared by the live screen and the main screen saved behind the
// alternate one: cut every line to C cells, drop empty lines under the
// cursor or push the top into the scrollback, keep at least R lines and
// the cursor on its line.
void resize_lines(LineRing& lines, std::uint16_t& col, std::uint16_t& row, std::uint16_t old_rows,
                  std::uint16_t C, std::uint16_t R) {
  // Lines are cut, not rewrapped, and a wider screen adds no cells, since short lines are allowed.
  for (TerminalLine& line : lines) {
    if (line.size() > C) line.resize(C);
  }
  const std::size_t count = lines.size();
  // The cursor's ring index on the live screen, whatever the view offset: with 100 lines, 24 rows
  // and row 5 it is 76 + 5 = 81.
  const std::size_t cursor_line = count >= old_rows ? count - old_rows + row : row;
  if (R > old_rows) {
    // Adding the new rows at the bottom leaves the screen's top line in place: 100 lines at 24
    // rows become 106 at 30, and the top index is 76 both times.
    lines.resize(lines.size() + (R - old_rows));
  } else {
    // Lines that are not dropped here move into the scrollback merely because the screen now
    // starts later. With 24 full lines, the cursor on row 20 and R = 10, nothing is dropped,
    // new_top is 14 and the cursor gets row 6.
    for (std::size_t i = 0; i < static_cast<std::size_t>(old_rows - R); ++i) {
      if (lines.size() - 1 > cursor_line && lines.back().empty()) {
        lines.pop_back();
      } else {
        break;
      }
    }
  }
  while (lines.size() < R) lines.emplace_back();
  const std::size_t new_top = lines.size() - R;
  col = std::min<std::uint16_t>(col, C - 1);
  const std::size_t rel = cursor_line > new_top ? cursor_line - new_top : 0;
  row = static_cast<std::uint16_t>(std::min<std::size_t>(R - 1, rel));
}

}  // namespace

// A size of zero is raised to one, so rows - 1 and cols - 1 cannot wrap around and the ring starts
// with at least one line.
TerminalGrid new_terminal_grid(std::uint16_t cols, std::uint16_t rows) {
  TerminalGrid g;
  g.cols = std::max<std::uint16_t>(cols, 1);
  g.rows = std::max<std::uint16_t>(rows, 1);
  g.lines.resize(g.rows);
  g.region_top = 0;
  g.region_bottom = g.rows - 1;
  return g;
}

std::size_t screen_top(const TerminalGrid& g) {
  const std::uint64_t count = g.lines.size();
  const std::uint64_t back = g.rows + g.view_offset;
  // With 100 lines, 24 rows and an offset of 10 the top is 66; a sum beyond the ring's length
  // gives 0 instead of wrapping.
  return count > back ? static_cast<std::size_t>(count - back) : 0;
}

TerminalLine& screen_line(TerminalGrid& g, std::uint16_t row) {
  // Rows past the end fall back to the last line, so the ring must not be empty here: size() - 1
  // would wrap.
  const std::size_t index = std::min(g.lines.size() - 1, screen_top(g) + row);
  return g.lines[index];
}

void grow_line(TerminalLine& line, std::size_t n, TerminalColor bg) {
  // New cells are made blank and then coloured: filling with a copy of a
  // blank cell compiles to a stack round trip that stalls on every cell.
  const std::size_t old = line.size();
  // A smaller n would cut the line, which is why extend_line compares the sizes before calling.
  line.resize(n);
  if (bg.is_default()) return;
  for (std::size_t i = old; i < n; ++i) line[i].bg = bg;
}

// The column is left alone; going to the left edge takes a carriage return.
void line_feed(TerminalGrid& g) {
  if (g.cursor_row >= g.region_bottom) {
    scroll_region_up(g, 1);
  } else {
    ++g.cursor_row;
  }
}

// On a full main screen, blank lines are appended and the screen slides down the ring, leaving the
// old top lines as scrollback. Otherwise the region's lines are rotated in place and those
// scrolled out are lost.
void scroll_region_up(TerminalGrid& g, std::uint32_t n) {
  n = std::max<std::uint32_t>(n, 1);
  if (full_screen_region(g)) {
    // Lines beyond the screen's height would only be dropped again.
    n = std::min<std::uint32_t>(n, g.rows);
    const std::size_t limit = g.rows + kScrollbackLines;
    for (std::uint32_t i = 0; i < n; ++i) {
      if (g.lines.size() >= limit) {
        recycle_oldest_line(g);
      } else {
        g.lines.emplace_back();
      }
    }
    // The loop never lengthens a ring that is at the limit, so this only cuts one that was already
    // longer.
    drop_front_beyond(g, limit);
    g.view_offset = 0;
    return;
  }
  const std::size_t top = screen_top(g);
  if (top + g.region_bottom < g.lines.size() && g.region_top <= g.region_bottom) {
    const std::size_t height = g.region_bottom - g.region_top + 1;
    const std::size_t k = std::min<std::size_t>(n, height);
    const auto first = g.lines.begin() + static_cast<std::ptrdiff_t>(top + g.region_top);
    const auto last = g.lines.begin() + static_cast<std::ptrdiff_t>(top + g.region_bottom + 1);
    // For region rows 2 to 6 and n = 2, rows 4 to 6 move to 2 to 4, and the former rows 2 and 3
    // land on 5 and 6, where they are cleared for reuse. With k equal to the height nothing moves
    // and every row is cleared.
    std::rotate(first, first + static_cast<std::ptrdiff_t>(k), last);
    for (auto it = last - static_cast<std::ptrdiff_t>(k); it != last; ++it) it->clear();
  }
  g.view_offset = 0;
}

// The mirror of the partial scroll up: the region's last k lines are rotated to its top and
// cleared. Nothing comes back from the scrollback.
void scroll_region_down(TerminalGrid& g, std::uint32_t n) {
  n = std::max<std::uint32_t>(n, 1);
  const std::size_t top = screen_top(g);
  if (top + g.region_bottom >= g.lines.size() || g.region_top > g.region_bottom) return;
  const std::size_t height = g.region_bottom - g.region_top + 1;
  const std::size_t k = std::min<std::size_t>(n, height);
  const auto first = g.lines.begin() + static_cast<std::ptrdiff_t>(top + g.region_top);
  const auto last = g.lines.begin() + static_cast<std::ptrdiff_t>(top + g.region_bottom + 1);
  std::rotate(first, last - static_cast<std::ptrdiff_t>(k), last);
  for (auto it = first; it != first + static_cast<std::ptrdiff_t>(k); ++it) it->clear();
}

void erase_in_line(TerminalGrid& g, std::uint32_t mode) {
  TerminalLine& line = screen_line(g, g.cursor_row);
  const TerminalColor bg = g.bg;
  if (mode == 0) {
    if (line.size() > g.cursor_col) line.resize(g.cursor_col);
  } else if (mode == 1) {
    // The cursor's own cell is included: column 3 gives 4 cells. A pending wrap at column 80 of 80
    // still gives 80.
    const std::size_t end = std::min<std::size_t>(g.cursor_col, g.cols - 1) + 1;
    extend_line(line, end, bg);
    std::fill(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(end), blank_cell(bg));
  } else {
    line.clear();
    if (!bg.is_default()) line.assign(g.cols, blank_cell(bg));
  }
}

void erase_in_display(TerminalGrid& g, std::uint32_t mode) {
  switch (mode) {
    case 0:
      erase_in_line(g, 0);
      for (std::uint32_t r = g.cursor_row + 1U; r < g.rows; ++r) screen_line(g, static_cast<std::uint16_t>(r)).clear();
      break;
    case 1:
      erase_in_line(g, 1);
      for (std::uint16_t r = 0; r < g.cursor_row; ++r) screen_line(g, r).clear();
      break;
    default:
      for (std::uint16_t r = 0; r < g.rows; ++r) screen_line(g, r).clear();
      // Mode 3 also discards the scrollback, leaving just the lines of the screen.
      if (mode >= 3) {
        drop_front_beyond(g, g.rows);
        g.view_offset = 0;
      }
      break;
  }
}

void set_alt_screen(TerminalGrid& g, bool on) {
  // saved_main doubles as the flag for the alternate screen. Without this return, a second switch
  // on would overwrite the saved main screen with the alternate one.
  if (on == g.saved_main.has_value()) return;
  // lines_dropped is not changed by the switch, so one absolute number can name different lines
  // before and after it; the epoch tells the two apart.
  ++g.screen_epoch;
  if (on) {
    g.saved_main = SavedScreen{std::move(g.lines), g.cursor_col, g.cursor_row};
    g.lines = LineRing(g.rows);
    g.cursor_col = 0;
    g.cursor_row = 0;
  } else {
    // Moved to a local first, because reset() destroys the stored screen.
    SavedScreen saved = std::move(*g.saved_main);
    g.saved_main.reset();
    g.lines = std::move(saved.lines);
    while (g.lines.size() < g.rows) g.lines.emplace_back();
    g.cursor_col = std::min<std::uint16_t>(saved.cursor_col, g.cols - 1);
    g.cursor_row = std::min<std::uint16_t>(saved.cursor_row, g.rows - 1);
  }
  g.view_offset = 0;
}

void resize_terminal_grid(TerminalGrid& g, std::uint16_t cols, std::uint16_t rows) {
  const std::uint16_t C = std::max<std::uint16_t>(cols, 1);
  const std::uint16_t R = std::max<std::uint16_t>(rows, 1);
  if (C == g.cols && R == g.rows) return;
  const std::uint16_t old_rows = g.rows;
  resize_lines(g.lines, g.cursor_col, g.cursor_row, old_rows, C, R);
  // The main screen behind the alternate one follows the new size too, so
  // leaving the alternate screen never restores a screen of the old size.
  if (g.saved_main) resize_lines(g.saved_main->lines, g.saved_main->cursor_col, g.saved_main->cursor_row, old_rows, C, R);
  g.cols = C;
  g.rows = R;
  // Rows that moved into the scrollback count against its limit too.
  if (!g.saved_main) drop_front_beyond(g, R + kScrollbackLines);
  if (g.saved_main) {
    LineRing& saved = g.saved_main->lines;
    while (saved.size() > R + kScrollbackLines) saved.pop_front();
  }
  // The old bounds may not fit the new height, so the region becomes the whole screen again.
  g.region_top = 0;
  g.region_bottom = R - 1;
  g.view_offset = 0;
  g.saved_col = std::min<std::uint16_t>(g.saved_col, C - 1);
  g.saved_row = std::min<std::uint16_t>(g.saved_row, R - 1);
}

std::int32_t scroll_terminal_view(TerminalGrid& g, std::int32_t delta) {
  const std::int64_t max_offset =
      g.lines.size() > g.rows ? static_cast<std::int64_t>(g.lines.size() - g.rows) : 0;
  const auto old = static_cast<std::int64_t>(g.view_offset);
  // With 100 lines and 24 rows the offset ends at 76: from 70, a delta of 10 gives 76 and returns
  // 6. The sum is made in 64 bits so that it cannot overflow.
  const std::int64_t next = std::clamp<std::int64_t>(old + delta, 0, max_offset);
  g.view_offset = static_cast<std::uint64_t>(next);
  return static_cast<std::int32_t>(next - old);
}

std::uint64_t view_row_line_number(const TerminalGrid& g, std::uint16_t row) {
  return g.lines_dropped + screen_top(g) + row;
}

const TerminalLine& terminal_screen_row(const TerminalGrid& g, std::uint16_t row) {
  const std::size_t index = screen_top(g) + row;
  return index < g.lines.size() ? g.lines[index] : kNoLine;
}

std::string grid_lines_text(const TerminalGrid& g, std::uint64_t sl, std::uint16_t sc, std::uint64_t el,
                            std::uint16_t ec) {
  std::string out;
  for (std::uint64_t n = sl; n <= el; ++n) {
    const TerminalLine* line = &kNoLine;
    // The first test keeps the unsigned subtraction from wrapping for lines already dropped; such
    // lines yield empty text.
    if (n >= g.lines_dropped && n - g.lines_dropped < g.lines.size()) line = &g.lines[n - g.lines_dropped];
    const std::size_t limit = std::min<std::size_t>(line->size(), n == el ? ec : g.cols);
    const std::size_t first = n == sl ? sc : 0;
    // Marks where this line's text begins, so trimming cannot eat into the lines before it.
    const std::size_t start = out.size();
    for (std::size_t i = first; i < limit; ++i) {
      if ((*line)[i].code_point != 0) base::append_utf8(out, (*line)[i].code_point);
    }
    while (out.size() > start && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
    if (n != el) out += '\n';
    if (n == el) break;  // el may be the largest line number
  }
  return out;
}

void clear_terminal_buffer(TerminalGrid& g) {
  // A copy, since the reference points into the ring that is cleared below.
  TerminalLine kept = screen_line(g, g.cursor_row);
  // The kept line is counted too and so gets a new number: with 50 dropped and 100 in the ring it
  // becomes 150, past every number used before.
  g.lines_dropped += g.lines.size();
  g.lines.clear();
  g.lines.push_back(std::move(kept));
  while (g.lines.size() < g.rows) g.lines.emplace_back();
  g.cursor_row = 0;
  g.view_offset = 0;
}

}  // namespace quorin::term
