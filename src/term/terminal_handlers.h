#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "term/terminal_grid.h"
#include "term/vt_parser.h"

namespace quorin::term {

// What the control sequences do to the grid. Nothing is ever written back
// to the program: device reports stay unanswered.
void print_char(TerminalGrid& grid, char32_t c);
void execute_control(TerminalGrid& grid, std::uint8_t byte);
void csi_dispatch(TerminalGrid& grid, const CsiParams& params, std::string_view intermediates, std::uint8_t final_byte);
void esc_dispatch(TerminalGrid& grid, std::string_view intermediates, std::uint8_t final_byte);
// `host_name` is this machine's name: a folder report naming another host
// is not taken.
void osc_dispatch(TerminalGrid& grid, std::span<const std::string_view> params, std::string_view host_name);

// The parser's handler over one grid.
struct GridHandler {
  TerminalGrid& grid;
  std::string_view host_name;

  void print(char32_t c) { print_char(grid, c); }
  void print_ascii(std::string_view run);
  void execute(std::uint8_t b) { execute_control(grid, b); }
  void csi_dispatch(const CsiParams& p, std::string_view i, std::uint8_t f) { term::csi_dispatch(grid, p, i, f); }
  void esc_dispatch(std::string_view i, std::uint8_t f) { term::esc_dispatch(grid, i, f); }
  void osc_dispatch(std::span<const std::string_view> p) { term::osc_dispatch(grid, p, host_name); }
};

// Feeds program output through the parser into the grid.
void feed_terminal(TerminalGrid& grid, VtParser& parser, std::string_view bytes, std::string_view host_name);

// Text from the program made safe to paint: UTF-8 with invalid sequences
// replaced, C0 and C1 controls and bidirectional controls removed.
std::string sanitized_terminal_text(std::string_view bytes);

}  // namespace quorin::term
