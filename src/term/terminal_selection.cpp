/*
 * Puts the two ends of a selection in reading order, cuts them to the lines the grid still holds,
 * and extracts the text between them. Text extraction goes through the same normalizing step, so
 * both agree on what is selected.
 */
#include "term/terminal_selection.h"

namespace quorin::term {

std::optional<SelectionSpan> normalized_selection(const TerminalSelection& sel, const TerminalGrid& grid) {
  if (!sel.present || sel.epoch != grid.screen_epoch) return std::nullopt;
  SelectionSpan s{sel.start_line, sel.start_col, sel.end_line, sel.end_col};
  if (s.start_line == s.end_line) {
    if (s.start_col == s.end_col) return std::nullopt;
    if (s.end_col < s.start_col) std::swap(s.start_col, s.end_col);
  } else if (s.end_line < s.start_line) {
    // Lines and columns are swapped as pairs, so each column stays with its own line.
    std::swap(s.start_line, s.end_line);
    std::swap(s.start_col, s.end_col);
  }
  const std::uint64_t first = grid.lines_dropped;
  const std::uint64_t last = grid.lines_dropped + grid.lines.size() - 1;
  if (s.end_line < first || s.start_line > last) return std::nullopt;
  if (s.start_line < first) {
    // The start column belonged to a dropped line, so the span begins at column 0 of the first
    // kept one: with 100 lines dropped, 95:7 to 103:4 becomes 100:0 to 103:4.
    s.start_line = first;
    s.start_col = 0;
  }
  if (s.end_line > last) {
    s.end_line = last;
    s.end_col = kLineEnd;
  }
  return s;
}

std::optional<std::string> terminal_selection_text(const TerminalSelection& sel, const TerminalGrid& grid) {
  const auto span = normalized_selection(sel, grid);
  if (!span) return std::nullopt;
  std::string text = grid_lines_text(grid, span->start_line, span->start_col, span->end_line, span->end_col);
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  return text;
}

TerminalSelection select_all_lines(const TerminalGrid& grid) {
  return TerminalSelection{true, grid.lines_dropped, 0, grid.lines_dropped + grid.lines.size() - 1, kLineEnd,
                           grid.screen_epoch};
}

}  // namespace quorin::term
