/*
 * Drives the grid with raw terminal bytes and checks the ring of lines, the cursor and the text
 * that result. The ring holds the scrollback first and the screen last. A line's number is
 * lines_dropped plus its index in the ring, so numbers stay valid while old lines fall out.
 * Scrolling, erasing, switching screens, resizing and clearing are each checked against that
 * numbering or the ring's size.
 */
#include "term/terminal_grid.h"

#include <gtest/gtest.h>

#include "terminal_dump.h"

namespace quorin::term {
namespace {

using testing::row_text;
using testing::run;

// Each line ends in a line feed, so the cursor finishes on an empty line and the grid has seen n +
// 1 lines.
std::string lines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "L" + std::to_string(i) + "\r\n";
  return s;
}

TEST(TerminalGrid, ZeroSizeGivesOneCell) {
  const TerminalGrid g = new_terminal_grid(0, 0);
  EXPECT_EQ(g.cols, 1);
  EXPECT_EQ(g.rows, 1);
  EXPECT_EQ(g.lines.size(), 1U);
}

TEST(TerminalGrid, FullScreenScrollKeepsTwoThousandLinesOfScrollback) {
  TerminalGrid g = run(lines(2010), 10, 3);
  EXPECT_EQ(g.lines.size(), 3U + kScrollbackLines);
  // 2010 line feeds from row 0: 2008 scroll the screen, 8 of those fall out.
  EXPECT_EQ(g.lines_dropped, 8U);
  // Eight lines are gone, so the first one still held is number 8. The last screen row is the
  // empty one after the final feed, which puts L2009 on row 1.
  EXPECT_EQ(grid_lines_text(g, g.lines_dropped, 0, g.lines_dropped, 10), "L8");
  EXPECT_EQ(row_text(g, 1), "L2009");
}

TEST(TerminalGrid, ALineReusedAfterFallingOffTheScrollbackHoldsNothingOld) {
  // Fill the ring with full-width lines in inverse red, then write plainly.
  std::string bytes;
  for (std::size_t i = 0; i < kScrollbackLines + 4; ++i) bytes += "\x1b[7;41mWXYZ\r\n";
  // 2004 full lines and these three make 2007, five more than the ring's 2002, so all three land
  // in storage that held red cells. The line for b is scrolled in before the reset, yet must not
  // pick up the red background.
  TerminalGrid g = run(bytes + "\x1b[0mb\r\n\r\n\xe4\xb8\xad", 4, 2);
  ASSERT_EQ(g.lines.size(), 2U + kScrollbackLines);
  const TerminalLine& plain = g.lines[g.lines.size() - 3];
  const TerminalLine& empty = g.lines[g.lines.size() - 2];
  const TerminalLine& wide = g.lines.back();
  EXPECT_GE(empty.capacity(), 4U) << "the line's storage was reused";
  EXPECT_EQ(plain, TerminalLine{TerminalCell{U'b'}});
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(wide, (TerminalLine{TerminalCell{U'中'}, TerminalCell{0}}));
  EXPECT_EQ(grid_lines_text(g, g.lines_dropped, 0, g.lines_dropped, 4), "WXYZ");
}

TEST(TerminalGrid, PartialRegionAndAlternateScreenDiscardScrolledLines) {
  // Region rows 2-3 of 4: lines scrolled out of it are gone.
  TerminalGrid g = run("A\r\nB\r\nC\r\nD\x1b[3;4r\x1b[4;1H\nE\nF", 10, 4);
  EXPECT_EQ(g.lines.size(), 4U);
  EXPECT_EQ(g.lines_dropped, 0U);
  EXPECT_EQ(row_text(g, 0), "A");
  EXPECT_EQ(row_text(g, 1), "B");
  EXPECT_EQ(row_text(g, 2), "E");
  EXPECT_EQ(row_text(g, 3), " F");

  TerminalGrid alt = run("\x1b[?1049h" + lines(10), 10, 3);
  EXPECT_EQ(alt.lines.size(), 3U);
  EXPECT_EQ(alt.lines_dropped, 0U);
}

TEST(TerminalGrid, EraseInLineAndDisplay) {
  // Mode 0 cuts the line: the erased part has the default background.
  TerminalGrid g = run("abcdef\x1b[41m\x1b[3G\x1b[K", 10, 2);
  EXPECT_EQ(terminal_screen_row(g, 0).size(), 2U);
  // Mode 2 with a coloured background fills the whole width.
  g = run("abcdef\x1b[41m\x1b[2K", 10, 2);
  ASSERT_EQ(terminal_screen_row(g, 0).size(), 10U);
  // Column 9 lies beyond the six characters written, so the fill reaches cells that had no text.
  EXPECT_EQ(terminal_screen_row(g, 0)[9].bg, TerminalColor::palette(1));
  // Mode 1 blanks up to and including the cursor.
  g = run("abcdef\x1b[3G\x1b[1K", 10, 2);
  EXPECT_EQ(row_text(g, 0), "   def");

  // ED 2 keeps the scrollback, ED 3 (and anything above) drops it.
  g = run(lines(6) + "\x1b[2J", 10, 2);
  // Six line feeds make seven lines, five of them scrollback above the two-row screen.
  EXPECT_EQ(g.lines.size(), 7U);
  EXPECT_EQ(row_text(g, 0), "");
  for (const char* mode : {"3", "5"}) {
    g = run(lines(6) + "\x1b[" + mode + "J", 10, 2);
    EXPECT_EQ(g.lines.size(), 2U) << mode;
    EXPECT_EQ(g.lines_dropped, 5U) << mode;
    EXPECT_EQ(g.view_offset, 0U);
  }
}

TEST(TerminalGrid, AlternateScreenRestoresMainExactly) {
  // The second request must not save the alternate screen over the main one, or "one" and "two"
  // would be lost.
  TerminalGrid g = run("one\r\ntwo\x1b[?1049h\x1b[?1049hfull\x1b[5;5Hx", 10, 4);
  EXPECT_EQ(g.screen_epoch, 1U);  // asked twice, switched once
  const std::string before = testing::dump(run("one\r\ntwo", 10, 4));
  VtParser p;
  feed_terminal(g, p, "\x1b[?1049l", testing::kHost);
  EXPECT_EQ(g.screen_epoch, 2U);
  // Leaving counts as a switch too, so the epoch is the one value that may differ from a grid that
  // never switched.
  std::string after = testing::dump(g);
  after.replace(after.find("epoch 2"), 7, "epoch 0");
  EXPECT_EQ(after, before);
}

struct ResizeCase {
  const char* name;
  std::string bytes;
  std::uint16_t cols, rows, new_cols, new_rows;
  // Counts the whole ring after the resize, scrollback included, while the screen field lists rows
  // from the top of the screen.
  std::size_t lines;
  std::uint16_t cursor_col, cursor_row;
  std::vector<std::string> screen;
};

TEST(TerminalGrid, ResizeTable) {
  // In the second case the cursor is on c with d below it. Shrinking to two rows moves a and b
  // into the scrollback, leaves c on row 0 with the cursor, and keeps all four lines.
  const std::vector<ResizeCase> cases = {
      {"shrink with empty lines under the cursor drops them", "$ ", 10, 5, 10, 2, 2, 2, 0, {"$ ", ""}},
      {"shrink with content below pushes the top into the scrollback",
       "a\r\nb\r\nc\r\nd\x1b[3;1H",
       10, 4, 10, 2, 4, 0, 0, {"c", "d"}},
      {"grow appends empty lines", "a\r\nb", 10, 2, 10, 4, 4, 1, 1, {"a", "b", "", ""}},
      {"narrowing cuts every line, scrollback too", "0123456789\r\nabcdefgh\r\nxy", 10, 2, 4, 2, 3, 2, 1,
       {"abcd", "xy"}},
  };
  for (const ResizeCase& c : cases) {
    TerminalGrid g = run(c.bytes, c.cols, c.rows);
    resize_terminal_grid(g, c.new_cols, c.new_rows);
    EXPECT_EQ(g.lines.size(), c.lines) << c.name;
    EXPECT_EQ(g.cursor_col, c.cursor_col) << c.name;
    EXPECT_EQ(g.cursor_row, c.cursor_row) << c.name;
    for (std::uint16_t r = 0; r < c.screen.size(); ++r) EXPECT_EQ(row_text(g, r), c.screen[r]) << c.name << r;
    for (const TerminalLine& line : g.lines) EXPECT_LE(line.size(), c.new_cols) << c.name;
  }
}

TEST(TerminalGrid, ResizeOnAlternateScreenAlsoFitsTheSavedMainScreen) {
  // Cursor on the last of 10 rows, then the alternate screen, a shrink to
  // 4 rows and 5 columns, and back.
  TerminalGrid g = run("0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9abcdefgh\x1b[?1049h", 10, 10);
  // The main screen is hidden here but must shrink as well, or its saved cursor on row 9 would lie
  // outside four rows on return.
  resize_terminal_grid(g, 5, 4);
  VtParser p;
  feed_terminal(g, p, "\x1b[?1049l", testing::kHost);
  EXPECT_GE(g.lines.size(), 4U);
  EXPECT_LT(g.cursor_row, 4);
  EXPECT_LT(g.cursor_col, 5);
  EXPECT_EQ(row_text(g, 3), "9abcd");
  EXPECT_EQ(row_text(g, g.cursor_row), "9abcd");
  for (const TerminalLine& line : g.lines) EXPECT_LE(line.size(), 5U);
}

TEST(TerminalGrid, ScrollViewStaysWithinTheScrollback) {
  TerminalGrid g = run(lines(10), 10, 4);  // 11 lines, 7 of scrollback
  // The return value is the distance really moved: from 5, a request for 5 more moves 2 and stops
  // at 7.
  EXPECT_EQ(scroll_terminal_view(g, -3), 0);
  EXPECT_EQ(scroll_terminal_view(g, 5), 5);
  EXPECT_EQ(scroll_terminal_view(g, 5), 2);
  EXPECT_EQ(g.view_offset, 7U);
  // Screen rows are read through the view, so row 0 is L0 here and L7 when live.
  EXPECT_EQ(row_text(g, 0), "L0");
  EXPECT_EQ(view_row_line_number(g, 0), 0U);
  EXPECT_EQ(scroll_terminal_view(g, -100), -7);
  // New output brings the view back to the live screen.
  scroll_terminal_view(g, 3);
  VtParser p;
  feed_terminal(g, p, "x", testing::kHost);
  EXPECT_EQ(g.view_offset, 0U);
}

TEST(TerminalGrid, LinesToTextAndClearBuffer) {
  TerminalGrid g = run("ab  \r\n\xe4\xb8\xad\xe6\x96\x87x\r\n$ ", 10, 4);
  // Trailing blanks are cut from each line, and an end column past the text stops at its end.
  EXPECT_EQ(grid_lines_text(g, 0, 0, 2, 65535), "ab\n中文x\n$");
  // The end column is exclusive and counts cells, so 2 covers both cells of 中.
  EXPECT_EQ(grid_lines_text(g, 0, 1, 1, 2), "b\n中");
  // Lines that do not exist read as empty.
  EXPECT_EQ(grid_lines_text(g, 3, 0, 5, 10), "\n\n");

  g = run(lines(8) + "$ ls", 10, 4);
  clear_terminal_buffer(g);
  EXPECT_EQ(g.lines.size(), 4U);
  EXPECT_EQ(g.lines_dropped, 9U);
  EXPECT_EQ(row_text(g, 0), "$ ls");
  EXPECT_EQ(g.cursor_row, 0);
  EXPECT_EQ(g.cursor_col, 4);
}

}  // namespace
}  // namespace quorin::term
