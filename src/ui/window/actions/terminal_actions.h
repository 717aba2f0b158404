#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/views/file_view/tab.h"

namespace quorin::ui {

struct UiState;

// What the window's terminal actions need of the terminal itself: its
// pseudo-terminal, shell child, cell grid and selection.
class TerminalServices {
 public:
  virtual ~TerminalServices() = default;
  // Writes bytes to the tab's pseudo-terminal.
  virtual void pty_write(Tab& tab, std::string_view bytes) = 0;
  // Launches the tab's shell on a new pseudo-terminal.
  virtual void start_terminal(Tab& tab) = 0;
  // Ends the tab's running shell.
  virtual void drop_pty_child(Tab& tab) = 0;
  // Gives the tab an empty cell grid of that size, scrollback and parser
  // state cleared.
  virtual void new_terminal_grid(Tab& tab, std::uint16_t columns, std::uint16_t rows) = 0;
  virtual void update_tab_title(Tab& tab) = 0;
  virtual void select_all_lines(Tab& tab) = 0;
  // The selected text, none without a selection.
  virtual std::optional<std::string> terminal_selection_text(const Tab& tab) = 0;
};

// The bytes a paste sends: control characters but tab, line feed and
// carriage return removed, then each CR LF and each remaining LF turned
// into CR (what the Enter key sends), and in bracketed-paste mode the text
// wrapped in ESC [ 200 ~ ... ESC [ 201 ~.
std::string terminal_paste_bytes(std::string_view text, bool bracketed);

// Pastes text into the focused tab's terminal; false when it is none.
bool paste_into_terminal(UiState& ui, TerminalServices& terminal, std::string_view text);

// Starts the shell again in the pane's active terminal tab; false when it
// is none.
bool restart_terminal(UiState& ui, TerminalServices& terminal, std::uint32_t pane_id);

// Ends the terminal's running shell in the pane's tab at `index`, sets its
// shell profile (none keeps it), gives it a fresh grid of its size (80 x 24
// when it has none) and otherwise cleared state, starts the shell, renews
// the tab's title and marks the settings changed. False when there is no
// such terminal tab.
bool switch_terminal_shell(UiState& ui, TerminalServices& terminal, std::uint32_t pane_id, std::size_t index,
                           std::optional<ShellProfile> profile);

// Stores the input method's composing text in the focused terminal (empty
// when composing ends); false when it is unchanged or there is no
// terminal.
bool set_terminal_preedit(UiState& ui, std::string text);

bool terminal_select_all(UiState& ui, TerminalServices& terminal);
std::optional<std::string> terminal_copy_text(UiState& ui, TerminalServices& terminal);
// The focused pane's active tab is a terminal whose shell runs.
bool focused_terminal_running(const UiState& ui);

}  // namespace quorin::ui
