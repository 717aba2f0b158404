/*
 * Applies parsed program output to a TerminalGrid. feed_terminal hands the parser a GridHandler,
 * whose callbacks lead to the functions here for text, control bytes, and CSI, ESC and OSC
 * sequences. These move the cursor, edit the cursor's line, or call the grid's own scroll and
 * erase operations. Colours and attributes form a pen kept in the grid: select_graphic_rendition
 * changes it and later prints use it. Printing, control bytes and CSI sequences first return the
 * view to the live screen, because screen_line would otherwise pick a scrolled-back line.
 */
#include "term/terminal_handlers.h"

#include <algorithm>

#include "base/cell_width.h"
#include "base/display_text.h"
#include "base/utf8.h"

namespace quorin::term {

namespace {

// A missing parameter and an explicit 0 both give d, so a move by 0 is a move by 1. Callers for
// which 0 has its own meaning, such as the erase modes, pass 0 as d.
std::uint32_t csi_param(const CsiParams& p, std::size_t i, std::uint32_t d) {
  if (i >= p.size()) return d;
  const std::uint16_t v = p.param(i)[0];
  return v == 0 ? d : v;
}

// Saturates instead of wrapping: row 65530 moved down by 10 becomes 65535, which csi_dispatch then
// clamps to the last row, where a plain cast would give row 4.
std::uint16_t sat16(std::uint32_t v) { return static_cast<std::uint16_t>(std::min<std::uint32_t>(v, 65535)); }

std::uint32_t region_height(const TerminalGrid& g) { return g.region_bottom - g.region_top + 1U; }

void insert_chars(TerminalGrid& g, std::uint32_t n) {
  TerminalLine& line = screen_line(g, g.cursor_row);
  // A line that ends before the cursor is first filled with blanks, so that the insertion point
  // exists.
  extend_line(line, g.cursor_col, g.bg);
  if (line.size() >= g.cols) return;
  // Inserting more than the room left only pushes blanks off the end.
  const std::size_t room = g.cols - line.size();
  const std::size_t k = std::min<std::size_t>(n, room);
  const std::size_t at = std::min<std::size_t>(g.cursor_col, line.size());
  line.insert(line.begin() + static_cast<std::ptrdiff_t>(at), k, blank_cell(g.bg));
  if (line.size() > g.cols) line.resize(g.cols);
}

// The cells after the deleted ones move left and the line simply gets shorter; no blanks are added
// at its end. With 10 cells, the cursor at 4 and n = 100, k is 6 and 4 cells remain.
void delete_chars(TerminalGrid& g, std::uint32_t n) {
  TerminalLine& line = screen_line(g, g.cursor_row);
  if (g.cursor_col >= line.size()) return;
  const std::size_t k = std::min<std::size_t>(n, line.size() - g.cursor_col);
  const auto at = line.begin() + g.cursor_col;
  line.erase(at, at + static_cast<std::ptrdiff_t>(k));
}

// Overwrites in place, so cells after the erased ones keep their columns, unlike in delete_chars.
void erase_chars(TerminalGrid& g, std::uint32_t n) {
  // Never past the screen's width, so a huge count cannot grow the line.
  const std::uint32_t room = g.cursor_col < g.cols ? g.cols - g.cursor_col : 0;
  n = std::min(n, room);
  TerminalLine& line = screen_line(g, g.cursor_row);
  // The fill below needs all its cells to exist. At column 78 of 80 with n = 10, room cuts n to 2
  // and the line grows to 80 cells at most.
  extend_line(line, g.cursor_col + n, g.bg);
  std::fill(line.begin() + g.cursor_col, line.begin() + g.cursor_col + n, blank_cell(g.bg));
}

void set_private_mode(TerminalGrid& g, std::uint16_t mode, bool on) {
  switch (mode) {
    case 1: g.app_cursor_keys = on; break;
    case 25: g.cursor_visible = on; break;
    // All three alternate-screen modes act alike: the cursor is saved with the main screen, and
    // the alternate one starts out empty.
    case 47:
    case 1047:
    case 1049: set_alt_screen(g, on); break;
    case 2004: g.bracketed_paste = on; break;
    default: break;
  }
}

// Goes through the values from left to right, so later ones win: 0 followed by 1 resets the pen
// and then sets bold. Cells already written keep their look.
void select_graphic_rendition(TerminalGrid& g, std::span<const std::uint16_t> v) {
  static constexpr std::uint16_t kReset[] = {0};
  // A sequence without values means a reset, the same as a single 0.
  if (v.empty()) v = kReset;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::uint16_t x = v[i];
    // An extended colour takes the values after it, and i must move past them or they would be
    // read as codes of their own. 38, 5, 208 uses three values, 38, 2, 10, 20, 30 uses five.
    if (x == 38 || x == 48) {
      TerminalColor& target = x == 38 ? g.fg : g.bg;
      if (i + 1 >= v.size()) break;
      const std::uint16_t form = v[++i];
      if (form == 5) {
        if (i + 1 < v.size()) target = TerminalColor::palette(static_cast<std::uint8_t>(v[++i] & 0xFF));
      } else if (form == 2) {
        if (i + 3 < v.size()) {
          target = TerminalColor::rgb(static_cast<std::uint8_t>(v[i + 1] & 0xFF), static_cast<std::uint8_t>(v[i + 2] & 0xFF),
                                      static_cast<std::uint8_t>(v[i + 3] & 0xFF));
        }
        // Also runs when the colour is cut short: in 38, 2, 4, 7 no colour is set, but i moves to
        // the last value, so 4 and 7 do not turn on underline and inverse.
        i = std::min(i + 3, v.size() - 1);
      }
      continue;
    }
    if (x == 0) {
      g.fg = {};
      g.bg = {};
      g.attrs = 0;
    } else if (x == 1) {
      g.attrs |= kAttrBold;
    } else if (x == 2) {
      g.attrs |= kAttrDim;
    } else if (x == 4) {
      g.attrs |= kAttrUnderline;
    } else if (x == 7) {
      g.attrs |= kAttrInverse;
    } else if (x == 22) {
      // Bold and dim share this one code for switching off.
      g.attrs &= static_cast<std::uint8_t>(~(kAttrBold | kAttrDim));
    } else if (x == 24) {
      g.attrs &= static_cast<std::uint8_t>(~kAttrUnderline);
    } else if (x == 27) {
      g.attrs &= static_cast<std::uint8_t>(~kAttrInverse);
    } else if (x >= 30 && x <= 37) {
      g.fg = TerminalColor::palette(static_cast<std::uint8_t>(x - 30));
    } else if (x == 39) {
      g.fg = {};
    } else if (x >= 40 && x <= 47) {
      g.bg = TerminalColor::palette(static_cast<std::uint8_t>(x - 40));
    } else if (x == 49) {
      g.bg = {};
    } else if (x >= 90 && x <= 97) {
      // The bright colours follow the eight normal ones in the palette: 90 - 82 = 8 up to 97 - 82
      // = 15. The backgrounds from 100 map to the same entries.
      g.fg = TerminalColor::palette(static_cast<std::uint8_t>(x - 82));
    } else if (x >= 100 && x <= 107) {
      g.bg = TerminalColor::palette(static_cast<std::uint8_t>(x - 92));
    }
  }
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes in one pass: "a%20b" becomes "a b", while "%2541" becomes "%41" and is not decoded
// again. A percent sign without two hex digits after it is copied as it is.
std::string percent_decoded(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && hex_value(s[i + 1]) >= 0 && hex_value(s[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(s[i + 1]) * 16 + hex_value(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A folder report counts only for this machine.
bool local_host(std::string_view host, std::string_view host_name) {
  return host.empty() || host == "localhost" || (!host_name.empty() && host == host_name);
}

void report_file_url(TerminalGrid& g, std::string_view url, std::string_view host_name) {
  constexpr std::string_view kScheme = "file://";
  if (!url.starts_with(kScheme)) return;
  const std::string_view rest = url.substr(kScheme.size());
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return;
  if (!local_host(rest.substr(0, slash), host_name)) return;
  // Decoding has to come first: an encoded control character such as %07 becomes a control only
  // then, and sanitizing must still see it.
  std::string path = sanitized_terminal_text(percent_decoded(rest.substr(slash)));
  // A drive path carries an extra slash in front in URL form; other paths keep theirs. The size
  // test comes first because the others index up to path[3].
  if (path.size() >= 4 && path[0] == '/' && is_letter(path[1]) && path[2] == ':' && path[3] == '/') path.erase(0, 1);
  if (!path.empty()) g.reported_folder = std::move(path);
}

std::string_view trim(std::string_view s, std::string_view chars) {
  while (!s.empty() && chars.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
  while (!s.empty() && chars.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string sanitized_terminal_text(std::string_view bytes) { return base::without_display_controls(bytes); }

void print_char(TerminalGrid& g, char32_t c) {
  g.view_offset = 0;
  int w = base::cell_width(c);
  // Characters of no width, such as combining marks, are dropped, not joined to the cell before.
  if (w == 0) return;
  // A screen one cell wide holds a wide character in that one cell.
  if (w > g.cols) w = g.cols;
  // Wrapping waits for the next character: after column 79 of 80 the cursor stays at 80, so a line
  // filled exactly does not scroll yet. A wide character at column 79 wraps early, since 79 + 2
  // exceeds 80.
  if (g.cursor_col + w > g.cols) {
    g.cursor_col = 0;
    line_feed(g);
  }
  // Fetched only after a possible line feed, which changes the line the cursor is on.
  TerminalLine& line = screen_line(g, g.cursor_row);
  const TerminalCell cell{c, g.fg, g.bg, g.attrs};
  if (line.size() == g.cursor_col) {
    // Written at the line's end, as shell output mostly is: the cells are
    // appended, not first made blank and then overwritten.
    line.push_back(cell);
    // The second cell carries the same colours but code point 0, which grid_lines_text skips, so
    // the character is copied once.
    if (w == 2) line.push_back(TerminalCell{0, cell.fg, cell.bg, cell.attrs});
  } else {
    extend_line(line, static_cast<std::size_t>(g.cursor_col) + static_cast<std::size_t>(w), g.bg);
    line[g.cursor_col] = cell;
    if (w == 2) line[g.cursor_col + 1U] = TerminalCell{0, cell.fg, cell.bg, cell.attrs};
  }
  g.cursor_col = static_cast<std::uint16_t>(g.cursor_col + w);
}

// Writes the run in pieces that each fit the rest of a line: 200 bytes from column 70 of 80 go out
// as 10, 80, 80 and 30. Each byte takes one cell with no width lookup, so the run must hold
// printable ASCII only.
void GridHandler::print_ascii(std::string_view run) {
  TerminalGrid& g = grid;
  g.view_offset = 0;
  // One cell made up front: the cells written could alias the grid's pen,
  // so the compiler would otherwise read the colours again for every cell.
  const TerminalCell pen{U' ', g.fg, g.bg, g.attrs};
  std::size_t i = 0;
  while (i < run.size()) {
    if (g.cursor_col >= g.cols) {
      g.cursor_col = 0;
      line_feed(g);
    }
    TerminalLine& line = screen_line(g, g.cursor_row);
    // At least 1, because a cursor at the right edge has just wrapped; the loop therefore always
    // advances.
    const std::size_t n = std::min<std::size_t>(run.size() - i, g.cols - g.cursor_col);
    extend_line(line, g.cursor_col + n, g.bg);
    // Taken after extend_line, since growing the line may move its cells in memory.
    TerminalCell* cell = line.data() + g.cursor_col;
    // Field by field: a whole-cell copy is built on the stack and read back
    // in one load wider than the stores that made it, which stalls the
    // processor on every cell.
    for (std::size_t k = 0; k < n; ++k) {
      cell[k].code_point = static_cast<char32_t>(run[i + k]);
      cell[k].fg = pen.fg;
      cell[k].bg = pen.bg;
      cell[k].attrs = pen.attrs;
    }
    g.cursor_col = static_cast<std::uint16_t>(g.cursor_col + n);
    i += n;
  }
}

void execute_control(TerminalGrid& g, std::uint8_t byte) {
  g.view_offset = 0;
  switch (byte) {
    case 0x08:
      // Moves without erasing, and does not go back to the line above.
      if (g.cursor_col > 0) --g.cursor_col;
      break;
    case 0x09:
      // Tab stops are fixed at every eighth column: 5 goes to 8 and 8 to 16, while 78 of 80 stops
      // at 79.
      g.cursor_col = static_cast<std::uint16_t>(std::min<std::uint32_t>(g.cols - 1U, (g.cursor_col / 8U + 1U) * 8U));
      break;
    case 0x0A:
    case 0x0B:
    case 0x0C: line_feed(g); break;
    case 0x0D: g.cursor_col = 0; break;
    default: break;
  }
}

void csi_dispatch(TerminalGrid& g, const CsiParams& p, std::string_view intermediates, std::uint8_t final_byte) {
  g.view_offset = 0;
  const std::uint32_t n = csi_param(p, 0, 1);
  switch (final_byte) {
    case '@': insert_chars(g, n); break;
    // Comparing before subtracting keeps the row from going below zero: row 3 moved up by 5 gives
    // 0.
    case 'A': g.cursor_row = g.cursor_row > n ? static_cast<std::uint16_t>(g.cursor_row - n) : 0; break;
    case 'B':
    case 'e': g.cursor_row = sat16(g.cursor_row + n); break;
    case 'C':
    case 'a': g.cursor_col = sat16(g.cursor_col + n); break;
    case 'D': g.cursor_col = g.cursor_col > n ? static_cast<std::uint16_t>(g.cursor_col - n) : 0; break;
    case 'E':
      g.cursor_row = sat16(g.cursor_row + n);
      g.cursor_col = 0;
      break;
    case 'F':
      g.cursor_row = g.cursor_row > n ? static_cast<std::uint16_t>(g.cursor_row - n) : 0;
      g.cursor_col = 0;
      break;
    case 'G':
    // Positions in sequences count from 1. csi_param never returns 0 here, so the subtraction
    // cannot wrap.
    case '`': g.cursor_col = sat16(n - 1); break;
    case 'H':
    case 'f':
      g.cursor_row = sat16(csi_param(p, 0, 1) - 1);
      g.cursor_col = sat16(csi_param(p, 1, 1) - 1);
      break;
    case 'J': erase_in_display(g, std::min<std::uint32_t>(csi_param(p, 0, 0), 3)); break;
    case 'K': erase_in_line(g, csi_param(p, 0, 0)); break;
    case 'L':
    case 'T': scroll_region_down(g, std::min(n, region_height(g))); break;
    case 'M':
    case 'S': scroll_region_up(g, std::min(n, region_height(g))); break;
    case 'P': delete_chars(g, n); break;
    case 'X': erase_chars(g, n); break;
    case 'd': g.cursor_row = sat16(n - 1); break;
    case 'h':
    case 'l':
      if (!intermediates.empty() && intermediates[0] == '?') {
        // One sequence may list several modes; each is set or reset in turn. Without the '?' the
        // sequence is ignored.
        for (const std::uint16_t mode : p.all_values()) set_private_mode(g, mode, final_byte == 'h');
      }
      break;
    case 'm': select_graphic_rendition(g, p.all_values()); break;
    case 'r': {
      const std::uint32_t top = csi_param(p, 0, 1) - 1;
      // A missing bottom means the last row, so a sequence without parameters restores the whole
      // screen. With 24 rows, 3 and 10 give rows 2 to 9. Bounds that do not fit leave the region
      // unchanged, yet the cursor still goes home.
      const std::uint32_t bottom = csi_param(p, 1, g.rows) - 1;
      if (top < bottom && bottom < g.rows) {
        g.region_top = static_cast<std::uint16_t>(top);
        g.region_bottom = static_cast<std::uint16_t>(bottom);
      }
      g.cursor_col = 0;
      g.cursor_row = 0;
      break;
    }
    case 's':
      g.saved_col = g.cursor_col;
      g.saved_row = g.cursor_row;
      break;
    case 'u':
      g.cursor_col = g.saved_col;
      g.cursor_row = g.saved_row;
      break;
    default: break;
  }
  // The moves above stop only at 65535, so this is what brings the cursor back onto the screen.
  g.cursor_col = std::min<std::uint16_t>(g.cursor_col, g.cols - 1);
  g.cursor_row = std::min<std::uint16_t>(g.cursor_row, g.rows - 1);
}

void esc_dispatch(TerminalGrid& g, std::string_view /*intermediates*/, std::uint8_t final_byte) {
  switch (final_byte) {
    case '7':
      g.saved_col = g.cursor_col;
      g.saved_row = g.cursor_row;
      break;
    case '8':
      // Saved positions are kept within the screen by resizes; clamp anyway.
      g.cursor_col = std::min<std::uint16_t>(g.saved_col, g.cols);
      g.cursor_row = std::min<std::uint16_t>(g.saved_row, g.rows - 1);
      break;
    case 'M':
      // At the region's top a blank line opens and the cursor stays; elsewhere it moves up one
      // row, stopping at row 0.
      if (g.cursor_row == g.region_top) {
        scroll_region_down(g, 1);
      } else if (g.cursor_row > 0) {
        --g.cursor_row;
      }
      break;
    case 'c':
      erase_in_display(g, 2);
      g.fg = {};
      g.bg = {};
      g.attrs = 0;
      g.cursor_col = 0;
      g.cursor_row = 0;
      set_alt_screen(g, false);
      break;
    default: break;
  }
}

void osc_dispatch(TerminalGrid& g, std::span<const std::string_view> params, std::string_view host_name) {
  // Only one-character codes are handled, so longer ones are ignored instead of being matched by
  // their first digit.
  if (params.empty() || params[0].size() != 1) return;
  const char kind = params[0][0];
  if ((kind == '0' || kind == '2') && params.size() >= 2) {
    g.title = sanitized_terminal_text(params[1]);
  } else if (kind == '7' && params.size() >= 2) {
    report_file_url(g, params[1], host_name);
  } else if (kind == '9' && params.size() >= 3 && params[1] == "9") {
    // A bare path names no host, so it is this machine's.
    const std::string text = sanitized_terminal_text(params[2]);
    // White space goes first, since it may stand outside the quotes; spaces within the quotes
    // remain. The view points into text, which has to outlive it.
    const std::string_view path = trim(trim(text, " \t\r\n\f\v"), "\"");
    if (!path.empty()) g.reported_folder = std::string(path);
  }
}

void feed_terminal(TerminalGrid& grid, VtParser& parser, std::string_view bytes, std::string_view host_name) {
  // Holds just a reference and a view, so it can be made anew for each call; what must last
  // between calls is in the grid or the parser.
  GridHandler handler{grid, host_name};
  parser.advance(bytes, handler);
}

}  // namespace quorin::term
