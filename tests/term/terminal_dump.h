/*
 * Turns a TerminalGrid into text so that tests can compare whole states or single rows. The run
 * helper feeds bytes through a new parser into a new grid, dump writes out the ring with its
 * colours, cursor and modes, and row_text reads one row of the screen.
 */
#pragma once

#include <string>
#include <string_view>

#include "term/terminal_grid.h"
#include "term/terminal_handlers.h"
#include "base/utf8_iter.h"

namespace quorin::term::testing {

// Everything observable of a grid as text: each ring line's characters,
// then cells that differ from plain blanks and default colours, the
// cursor, modes, title and folder.
inline std::string dump(const TerminalGrid& g) {
  std::string out;
  for (std::size_t i = 0; i < g.lines.size(); ++i) {
    out += '|';
    for (const TerminalCell& c : g.lines[i]) {
      // A zero code point is the second cell of a wide character, so a lone 中 prints as |中~| and
      // its width shows in the dump.
      if (c.code_point == 0) {
        out += '~';
      } else {
        base::append_utf8(out, c.code_point);
      }
    }
    out += "|\n";
    for (std::size_t k = 0; k < g.lines[i].size(); ++k) {
      const TerminalCell& c = g.lines[i][k];
      if (!c.fg.is_default() || !c.bg.is_default() || c.attrs != 0) {
        out += " @" + std::to_string(k) + " fg" + std::to_string(c.fg.kind) + ":" + std::to_string(c.fg.v0) + "," +
               std::to_string(c.fg.v1) + "," + std::to_string(c.fg.v2) + " bg" + std::to_string(c.bg.kind) + ":" +
               std::to_string(c.bg.v0) + "," + std::to_string(c.bg.v1) + "," + std::to_string(c.bg.v2) + " a" +
               std::to_string(c.attrs) + "\n";
      }
    }
  }
  out += "cursor " + std::to_string(g.cursor_col) + "," + std::to_string(g.cursor_row);
  out += " region " + std::to_string(g.region_top) + "-" + std::to_string(g.region_bottom);
  out += " dropped " + std::to_string(g.lines_dropped) + " epoch " + std::to_string(g.screen_epoch);
  // A saved main screen exists only while the alternate one is showing.
  out += g.saved_main ? " alt" : " main";
  out += g.cursor_visible ? " cv" : "";
  out += g.bracketed_paste ? " bp" : "";
  out += g.app_cursor_keys ? " ack" : "";
  out += "\ntitle [" + g.title + "] folder [" + g.reported_folder.value_or("-") + "]\n";
  return out;
}

inline constexpr std::string_view kHost = "testhost";

// The parser ends with the call, so a sequence cut off at the end of the bytes is not continued by
// a later feed. Tests that feed more bring their own VtParser.
inline TerminalGrid run(std::string_view bytes, std::uint16_t cols = 10, std::uint16_t rows = 4) {
  TerminalGrid g = new_terminal_grid(cols, rows);
  VtParser p;
  feed_terminal(g, p, bytes, kHost);
  return g;
}

// The text of screen row `row`, trailing blanks kept as written.
inline std::string row_text(const TerminalGrid& g, std::uint16_t row) {
  std::string out;
  for (const TerminalCell& c : terminal_screen_row(g, row)) {
    // Skipping the second cell makes a wide character appear once, without the ~ that dump writes.
    if (c.code_point != 0) base::append_utf8(out, c.code_point);
  }
  return out;
}

}  // namespace quorin::term::testing
