/*
 * Feeds byte streams of control sequences to a terminal grid and checks the state that comes out.
 * One table of cases serves two tests: the first takes each stream whole, the second cuts it into
 * pieces and compares the dumps. Two more tests feed hostile and random streams and hold the grid
 * to the limits in expect_sound. Where a test feeds the grid itself, a new grid gets a new
 * VtParser, because the parser carries a half-read sequence from one call to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "term/terminal_handlers.h"
#include "terminal_dump.h"

namespace quorin::term {
namespace {

using testing::dump;
using testing::kHost;
using testing::row_text;
using testing::run;

// One stream with the size of the grid it runs on and the check of the finished grid. The name
// shows up in failure messages.
struct Case {
  const char* name;
  std::string bytes;
  std::uint16_t cols, rows;
  std::function<void(const TerminalGrid&)> check;
};

const std::vector<Case>& cases() {
  // Some literals are split, as in "\x1b" "7", because a \x escape swallows every hexadecimal
  // digit after it. The streams are built from C strings, so a zero byte would cut one short.
  static const std::vector<Case> kCases = {
      {"insert mode without ? changes nothing", "ab\x1b[4hc", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(row_text(g, 0), "abc"); }},
      {"inverted scroll region is refused but homes", "x\r\nyy\x1b[10;5r", 10, 24,
       [](const TerminalGrid& g) {
         // The region stays at all 24 rows, 0 to 23. The text before left the cursor at row 1,
         // column 2, so the zeros below prove the homing.
         EXPECT_EQ(g.region_top, 0);
         EXPECT_EQ(g.region_bottom, 23);
         EXPECT_EQ(g.cursor_row, 0);
         EXPECT_EQ(g.cursor_col, 0);
       }},
      {"scroll region set and homed", "x\r\nyy\x1b[5;10r", 10, 24,
       [](const TerminalGrid& g) {
         // The sequence counts rows from 1 and the grid from 0, with both ends inside the region:
         // 5;10 becomes 4 and 9.
         EXPECT_EQ(g.region_top, 4);
         EXPECT_EQ(g.region_bottom, 9);
         EXPECT_EQ(g.cursor_row, 0);
       }},
      {"insert lines moves the whole region down", "a\r\nb\r\nc\r\nd\r\ne\x1b[3;1H\x1b[3L", 10, 5,
       [](const TerminalGrid& g) {
         // The cursor is on row 2, yet the three blank lines are expected from row 0 on: a moves
         // to row 3, b to row 4, and c, d and e fall off the bottom.
         EXPECT_EQ(row_text(g, 0), "");
         EXPECT_EQ(row_text(g, 2), "");
         EXPECT_EQ(row_text(g, 3), "a");
         EXPECT_EQ(row_text(g, 4), "b");
       }},
      {"the 81st character wraps", std::string(80, 'a') + "b", 80, 3,
       [](const TerminalGrid& g) {
         // The 80 a's fill columns 0 to 79, so b lands in column 0 of the next row and the cursor
         // stands after it.
         EXPECT_EQ(row_text(g, 1), "b");
         EXPECT_EQ(g.cursor_col, 1);
       }},
      {"pending wrap then cursor forward clamps", std::string(80, 'a') + "\x1b[C", 80, 3,
       [](const TerminalGrid& g) {
         // A full row must not wrap until another character is printed; moving forward here stays
         // in column 79 of the same row.
         EXPECT_EQ(g.cursor_col, 79);
         EXPECT_EQ(g.cursor_row, 0);
       }},
      {"a wide character wraps whole", "123456789\xe4\xb8\xad", 10, 3,
       [](const TerminalGrid& g) {
         // Nine digits leave one free column, too few for a character two cells wide. It moves to
         // row 1 as a whole, and its second cell holds code point 0.
         ASSERT_EQ(terminal_screen_row(g, 1).size(), 2U);
         EXPECT_EQ(terminal_screen_row(g, 1)[0].code_point, U'中');
         EXPECT_EQ(terminal_screen_row(g, 1)[1].code_point, 0U);
         EXPECT_EQ(g.cursor_col, 2);
       }},
      {"charset designations do nothing, ESC # 8 restores the cursor", "ab\x1b" "7\x1b(B\x1b(0cd\x1b#8e", 10, 3,
       [](const TerminalGrid& g) {
         // The cursor is saved after ab, at column 2. Once cd is printed it returns there, so e
         // replaces c and leaves the cursor at column 3.
         EXPECT_EQ(row_text(g, 0), "abed");
         EXPECT_EQ(g.cursor_col, 3);
       }},
      {"OSC 7 with this host, percent-decoded", "\x1b]7;file://testhost/Users/a%20b\x07", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(g.reported_folder, "/Users/a b"); }},
      {"OSC 7 drive path", "\x1b]7;file:///C:/x\x1b\\", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(g.reported_folder, "C:/x"); }},
      {"OSC 7 of another host or not a file URL is ignored",
       "\x1b]7;file://elsewhere/tmp\x07\x1b]7;http://testhost/tmp\x07", 10, 3,
       [](const TerminalGrid& g) { EXPECT_FALSE(g.reported_folder); }},
      {"OSC 7 from localhost", "\x1b]7;file://localhost/srv/a%zz\x07", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(g.reported_folder, "/srv/a%zz"); }},
      {"OSC 9;9 quoted path", "\x1b]9;9;  \"/home/u/x y\" \x07", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(g.reported_folder, "/home/u/x y"); }},
      {"titles: cut at ;, controls and bidi removed",
       "\x1b]0;one\x07\x1b]2;a\xe2\x80\xae" "b\xc2\x9b" "c;d\x1b\\", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(g.title, "abc"); }},
      {"extended colours, both notations, index taken modulo 256",
       "\x1b[38;5;300m1\x1b[48:2:1:2:3m2\x1b[38;2;9;8m3\x1b[0;1;2;4;7m4\x1b[22;24;27;93;104m5", 10, 3,
       [](const TerminalGrid& g) {
         const TerminalLine& l = terminal_screen_row(g, 0);
         // 300 modulo 256 is 44.
         EXPECT_EQ(l[0].fg, TerminalColor::palette(44));
         EXPECT_EQ(l[1].bg, TerminalColor::rgb(1, 2, 3));
         EXPECT_EQ(l[2].fg, TerminalColor::palette(44));  // an incomplete direct colour changes nothing
         // The leading 0 clears the colours set before, then 1, 2, 4 and 7 each add one attribute.
         EXPECT_EQ(l[3].attrs, kAttrBold | kAttrDim | kAttrUnderline | kAttrInverse);
         EXPECT_TRUE(l[3].fg.is_default());
         // 22 takes away both bold and dim, 24 the underline and 27 the inverse.
         EXPECT_EQ(l[4].attrs, 0);
         // 90 to 97 and 100 to 107 name the bright colours 8 to 15: 93 gives 3 + 8 = 11, and 104
         // gives 4 + 8 = 12.
         EXPECT_EQ(l[4].fg, TerminalColor::palette(11));
         EXPECT_EQ(l[4].bg, TerminalColor::palette(12));
       }},
      {"tab stops at the last column", "\x1b[79G\t\tx", 80, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(terminal_screen_row(g, 0)[79].code_point, U'x'); }},
      {"huge cursor down lands on the last row", "\x1b[65535B", 10, 24,
       [](const TerminalGrid& g) { EXPECT_EQ(g.cursor_row, 23); }},
      {"parameters past 65535 saturate", "\x1b[99999999999B\x1b[99999999999;3H", 10, 5,
       [](const TerminalGrid& g) {
         // Both oversized numbers stop at the last of the 5 rows, and the column after the second
         // one is still read: 3 becomes 2, counted from 0.
         EXPECT_EQ(g.cursor_row, 4);
         EXPECT_EQ(g.cursor_col, 2);
       }},
      {"invalid UTF-8 prints U+FFFD", "a\xff\xe4\xb8z\xed\xa0\x80", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(row_text(g, 0), "a\xef\xbf\xbd\xef\xbf\xbdz\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"); }},
      {"CAN abandons a CSI sequence", "\x1b[31\x18m", 10, 3,
       [](const TerminalGrid& g) {
         // CAN ends the sequence before its final byte, so the m is printed as plain text and the
         // 31 colours nothing.
         EXPECT_EQ(row_text(g, 0), "m");
         EXPECT_TRUE(terminal_screen_row(g, 0)[0].fg.is_default());
       }},
      {"device control strings are consumed", "\x1bPq#0;2;0;0;0#1~~\x1b\\ok\x1b_apc\x1b\\!", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(row_text(g, 0), "ok!"); }},
      {"erase characters stops at the line's end", "ab\x1b[1G\x1b[65535X", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(terminal_screen_row(g, 0).size(), 10U); }},
      {"insert and delete characters", "abcdef\x1b[2G\x1b[2@\x1b[4G\x1b[P", 10, 3,
       [](const TerminalGrid& g) { EXPECT_EQ(row_text(g, 0), "a  cdef"); }},
      {"modes", "\x1b[?1;2004h\x1b[?25l", 10, 3,
       [](const TerminalGrid& g) {
         // One sequence sets two private modes, so each parameter in the list has to be applied.
         EXPECT_TRUE(g.app_cursor_keys);
         EXPECT_TRUE(g.bracketed_paste);
         EXPECT_FALSE(g.cursor_visible);
       }},
      {"reverse index at the region top scrolls down", "a\r\nb\x1b[1;1H\x1bM", 10, 3,
       [](const TerminalGrid& g) {
         EXPECT_EQ(row_text(g, 0), "");
         EXPECT_EQ(row_text(g, 1), "a");
       }},
      {"reset clears the screen and leaves the alternate screen", "main\x1b[?1049halt\x1b[31m\x1b" "c", 10, 3,
       [](const TerminalGrid& g) {
         // The stream switches to the alternate screen and sets red before the reset, so neither
         // the saved screen nor the colour may remain.
         EXPECT_FALSE(g.saved_main);
         EXPECT_EQ(row_text(g, 0), "main");
         EXPECT_TRUE(g.fg.is_default());
       }},
  };
  return kCases;
}

TEST(TerminalControlSequences, CasesGiveTheirScreens) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    c.check(run(c.bytes, c.cols, c.rows));
  }
}

// Output from a pipe can break anywhere, even inside an escape sequence or a UTF-8 character. The
// parser has to keep the unfinished part, so that the place of the break leaves no trace in the
// dump.
TEST(TerminalControlSequences, SplitAtAnyByteGivesTheSameScreen) {
  for (const Case& c : cases()) {
    const std::string whole = dump(run(c.bytes, c.cols, c.rows));
    // Cuts run from 1 to size - 1, so neither part is empty: a stream of 7 bytes gives 6 cuts.
    for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
      TerminalGrid g = new_terminal_grid(c.cols, c.rows);
      VtParser p;
      feed_terminal(g, p, std::string_view(c.bytes).substr(0, cut), kHost);
      feed_terminal(g, p, std::string_view(c.bytes).substr(cut), kHost);
      ASSERT_EQ(dump(g), whole) << c.name << " cut at " << cut;
    }
    TerminalGrid g = new_terminal_grid(c.cols, c.rows);
    VtParser p;
    for (const char b : c.bytes) feed_terminal(g, p, std::string_view(&b, 1), kHost);
    EXPECT_EQ(dump(g), whole) << c.name << " byte by byte";
  }
}

// Checks the limits that hold after any input. It returns void because ASSERT_LE needs that, and a
// failed ASSERT_LE leaves only this helper, not the calling test.
void expect_sound(const TerminalGrid& g, const std::string& what) {
  // The lines hold the scrollback and the screen together, so there are at least `rows` of them.
  EXPECT_GE(g.lines.size(), g.rows) << what;
  EXPECT_LE(g.lines.size(), g.rows + kScrollbackLines) << what;
  // The column may stand one past the last cell, but the row must be a real one.
  EXPECT_LE(g.cursor_col, g.cols) << what;
  EXPECT_LT(g.cursor_row, g.rows) << what;
  EXPECT_LE(g.title.size(), VtParser::kMaxOscBytes) << what;
  for (const TerminalLine& line : g.lines) ASSERT_LE(line.size(), g.cols) << what;
  // The main screen set aside during the alternate one has to keep to the width too, also after a
  // resize.
  if (g.saved_main) {
    for (const TerminalLine& line : g.saved_main->lines) ASSERT_LE(line.size(), g.cols) << what;
  }
}

std::string repeat(std::string_view s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

TEST(TerminalControlSequences, HostileStreamsKeepTheGridBounded) {
  const std::vector<std::pair<std::string, std::string>> attacks = {
      {"erase 65535 on every line", repeat("\x1b[65535X\n", 100000)},
      {"insert characters", repeat("\x1b[65535@x", 50)},
      {"delete characters", repeat("ab\x1b[65535P", 50)},
      {"insert lines", repeat("\x1b[65535L", 50)},
      {"delete lines", repeat("\x1b[65535M", 50)},
      {"scroll up", repeat("\x1b[65535S", 50)},
      {"scroll down", repeat("\x1b[65535T", 50)},
      {"a 1 MiB title", "\x1b]2;" + std::string(1U << 20, 'A') + "\x07"},
      {"100 parameters", "\x1b[" + repeat("1;", 100) + "m" + "\x1b[" + repeat("38:2:", 100) + "m"},
      {"an endless device control string", "\x1bP1$q" + std::string(1U << 20, 'q')},
      {"invalid UTF-8", repeat("\xc0\x80\xf8\x88\x80\x80\x80\xed\xbf\xbf\xf4\x90\x80\x80", 1000)},
      {"CAN inside CSI", repeat("\x1b[1;2\x18\x1b[?10\x1a", 1000)},
      {"bidi controls in a title", "\x1b]0;\xe2\x80\xae\xe2\x81\xa6x\xd8\x9c\x07"},
      {"alternate screen and wide text", repeat("\x1b[?1049h\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\x1b[?47l", 200)},
  };
  for (const auto& [name, bytes] : attacks) {
    // On a grid of 7 by 5, a parameter of 65535 lies far outside both sides.
    TerminalGrid g = new_terminal_grid(7, 5);
    VtParser p;
    feed_terminal(g, p, bytes, kHost);
    expect_sound(g, name);
    // The last part of each stream still reaches the grid normally.
    feed_terminal(g, p, "\x1b\\\x1b[0m\r\nok", kHost);
    EXPECT_EQ(row_text(g, g.cursor_row), "ok") << name;
  }
  // The three bidi controls, U+202E, U+2066 and U+061C, are dropped from the title and only x
  // stays.
  TerminalGrid titled = run("\x1b]0;\xe2\x80\xae\xe2\x81\xa6x\xd8\x9c\x07");
  EXPECT_EQ(titled.title, "x");
}

TEST(TerminalControlSequences, RandomBytesKeepTheGridBounded) {
  // The fixed seed makes a build repeat the same rounds, so a failing round can be run again.
  std::mt19937 rng(20261214);
  // Bytes biased towards the ones that start and shape sequences.
  const std::string alphabet = "\x1b[];:?0123456789\x07\x18\x1a\n\r\b\tHJKLMPSTX@mrhl\xe4\xb8\xad\xff" "abc";
  for (int round = 0; round < 200; ++round) {
    std::string bytes;
    const std::size_t n = 1 + rng() % 3000;
    for (std::size_t i = 0; i < n; ++i) {
      // About a quarter of the bytes can have any value; the rest come from the alphabet, so that
      // whole sequences form often enough.
      bytes += (rng() % 4 == 0) ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    }
    // Adding 1 keeps both sides above zero: 1 to 20 columns and 1 to 8 rows. A single column has
    // no room for a wide character.
    TerminalGrid g = new_terminal_grid(static_cast<std::uint16_t>(1 + rng() % 20), static_cast<std::uint16_t>(1 + rng() % 8));
    VtParser p;
    feed_terminal(g, p, bytes, kHost);
    expect_sound(g, "round " + std::to_string(round));
    // The resize meets whatever state the random bytes left behind, and the limits must hold for
    // the new size as well.
    resize_terminal_grid(g, static_cast<std::uint16_t>(1 + rng() % 20), static_cast<std::uint16_t>(1 + rng() % 8));
    expect_sound(g, "resized round " + std::to_string(round));
  }
}

}  // namespace
}  // namespace quorin::term
