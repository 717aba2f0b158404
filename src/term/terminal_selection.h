#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "term/terminal_grid.h"

namespace quorin::term {

// A text selection in absolute line numbers; columns are cell boundaries
// (0 to cols), and the end column 65535 reaches the end of its line.
struct TerminalSelection {
  bool present = false;
  std::uint64_t start_line = 0;
  std::uint16_t start_col = 0;
  std::uint64_t end_line = 0;
  std::uint16_t end_col = 0;
  std::uint32_t epoch = 0;  // the grid's screen epoch when it was made
};

struct SelectionSpan {
  std::uint64_t start_line;
  std::uint16_t start_col;
  std::uint64_t end_line;
  std::uint16_t end_col;
  friend bool operator==(const SelectionSpan&, const SelectionSpan&) = default;
};

inline constexpr std::uint16_t kLineEnd = 65535;

// The selection ordered and clamped to the kept lines; none when absent,
// empty, made on the other screen or wholly outside the kept lines.
std::optional<SelectionSpan> normalized_selection(const TerminalSelection& sel, const TerminalGrid& grid);
// The selected text; none when it holds only white space.
std::optional<std::string> terminal_selection_text(const TerminalSelection& sel, const TerminalGrid& grid);
// Every kept line, scrollback included.
TerminalSelection select_all_lines(const TerminalGrid& grid);

}  // namespace quorin::term
