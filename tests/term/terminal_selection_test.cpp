/*
 * Checks how a pane is divided into cells and a scrollbar, and how a selection becomes text. A
 * selection stores line numbers, columns and the screen epoch it was made on; it is put in order
 * and fitted to the lines still held before any text is copied.
 */
#include "term/terminal_selection.h"

#include <gtest/gtest.h>

#include "term/terminal_layout.h"
#include "terminal_dump.h"

namespace quorin::term {
namespace {

using testing::run;

TerminalSelection sel(std::uint64_t sl, std::uint16_t sc, std::uint64_t el, std::uint16_t ec, std::uint32_t epoch = 0) {
  return TerminalSelection{true, sl, sc, el, ec, epoch};
}

TEST(TerminalLayout, FitsCellsAndKeepsOneRow) {
  const TerminalGridLayout tiny = terminal_grid_layout({0, 0, 200, 25}, 8.4F, 16);
  EXPECT_EQ(tiny.header_height, 25);
  EXPECT_EQ(tiny.text_height, 0);
  EXPECT_EQ(tiny.rows, 1);
  const TerminalGridLayout l = terminal_grid_layout({0, 0, 692, 430}, 8.4F, 16);
  EXPECT_EQ(l.text_width, 672);
  EXPECT_EQ(l.cols, 80);
  // A text width of 672 over 8.4 gives 80 columns. Zero cell sizes must still give one column.
  EXPECT_EQ(l.rows, 24);
  EXPECT_EQ(terminal_grid_layout({0, 0, 5, 5}, 0, 0).cols, 1);
}

TEST(TerminalLayout, ScrollbarFollowsTheView) {
  const TerminalGridLayout l = terminal_grid_layout({0, 0, 692, 430}, 8.4F, 16);
  EXPECT_FALSE(scrollbar_rects(l, 0, 0).present);
  EXPECT_FALSE(scrollbar_rects(terminal_grid_layout({0, 0, 692, 66}, 8.4F, 16), 0, 50).present);
  const ScrollbarRects live = scrollbar_rects(l, 0, 2000);
  ASSERT_TRUE(live.present);
  // In proportion, 24 rows out of 2024 lines would give a thumb under 5 high, so 28 is the
  // minimum.
  EXPECT_EQ(live.thumb.height, 28);
  EXPECT_FLOAT_EQ(live.thumb.y + live.thumb.height, l.text_y + l.text_height);
  // Offset 0 puts the thumb at the bottom, the full 2000 at the top.
  EXPECT_FLOAT_EQ(scrollbar_rects(l, 2000, 2000).thumb.y, l.text_y);
  EXPECT_FLOAT_EQ(live.track.x, l.text_x + l.text_width);
}

TEST(TerminalSelection, NormalisesAndCopies) {
  const TerminalGrid g = run("one two\r\n\xe4\xb8\xad\xe6\x96\x87  \r\nthree", 10, 4);
  struct Case {
    const char* name;
    TerminalSelection s;
    std::optional<std::string> text;
  };
  // End columns are exclusive: 4 to 7 of "one two" is "two". The fourth row is empty but exists,
  // so a selection running past the end finishes with a line break.
  const std::vector<Case> cases = {
      {"down", sel(0, 4, 2, 3), "two\n中文\nthr"},
      {"up gives the same", sel(2, 3, 0, 4), "two\n中文\nthr"},
      {"columns swapped on one line", sel(0, 7, 0, 4), "two"},
      {"a click without drag", sel(1, 2, 1, 2), std::nullopt},
      {"only blanks", sel(1, 4, 1, 9), std::nullopt},
      {"another screen", sel(0, 0, 0, 5, 1), std::nullopt},
      {"past the last line reaches its end", sel(2, 0, 99, 0), "three\n"},
      {"wholly after the last line", sel(50, 0, 60, 3), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(terminal_selection_text(c.s, g), c.text) << c.name;
  EXPECT_EQ(terminal_selection_text(select_all_lines(g), g), "one two\n中文\nthree\n");
}

TEST(TerminalSelection, DroppedLinesAndScreenSwitches) {
  TerminalGrid g = run("", 10, 2);
  VtParser p;
  for (int i = 0; i < 2100; ++i) feed_terminal(g, p, "line " + std::to_string(i) + "\r\n", testing::kHost);
  ASSERT_GT(g.lines_dropped, 0U);
  const auto span = normalized_selection(sel(0, 5, g.lines_dropped + 1, 4), g);
  ASSERT_TRUE(span);
  EXPECT_EQ(span->start_line, g.lines_dropped);
  // Column 5 belonged to a dropped line, so the start moves to column 0 of the first line left.
  EXPECT_EQ(span->start_col, 0);
  const TerminalSelection made = sel(g.lines_dropped, 0, g.lines_dropped, 6, g.screen_epoch);
  EXPECT_TRUE(terminal_selection_text(made, g));
  feed_terminal(g, p, "\x1b[?1049h", testing::kHost);
  // The switch raises the epoch, and a selection from the old screen must not copy text from the
  // new one.
  EXPECT_FALSE(terminal_selection_text(made, g));
}

}  // namespace
}  // namespace quorin::term
