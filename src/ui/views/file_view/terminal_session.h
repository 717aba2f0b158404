#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "term/pty_child.h"
#include "term/terminal_grid.h"
#include "term/terminal_selection.h"
#include "term/vt_parser.h"

namespace quorin::ui {

// The painter's shaped header texts and screen rows (terminal_paint_cache.h).
struct TerminalPaintCache;

// Which shell a terminal runs. The Windows shells only resolve where a
// program of that name happens to lie on the search path.
struct ShellProfile {
  enum class Kind : std::uint8_t { Pwsh, WindowsPowerShell, Cmd, GitBash, Wsl, Default, Bash, Zsh, Fish };
  Kind kind = Kind::Default;
  std::string wsl_name;  // the distribution, for Wsl
  bool operator==(const ShellProfile&) const = default;
};

// The token snapshots and menus name a profile by ("zsh", "wsl:Ubuntu",
// "default", ...). The tokens of other systems' shells stay as they are, so
// a snapshot reads back the same wherever it was written.
std::string shell_profile_token(const ShellProfile& profile);
// None for a token that names no shell, "wsl:" without a distribution
// among them.
std::optional<ShellProfile> parse_shell_profile(std::string_view token);
// "zsh", "WSL · Ubuntu", "Default shell", ...
std::string shell_display_name(const ShellProfile& profile);

// How far a terminal's shell has come.
enum class SessionState : std::uint32_t {
  EndedWithoutCode = 0,  // killed by a signal, or the wait failed
  Exited = 1,            // exited with exit_code
  NotStarted = 2,
  Running = 3,
};

// The terminal sub-view of a terminal tab: which shell runs where, how it
// went, its pseudo-terminal child, parser, cell grid and selection.
struct TerminalSession {
  ShellProfile profile;
  std::string working_folder;          // where the shell was started
  std::optional<std::int32_t> shell_pid;  // the shell's process while it runs
  std::optional<std::string> message;  // why the last start failed
  SessionState state = SessionState::NotStarted;
  std::int32_t exit_code = 0;
  // The size last given to the pseudo-terminal; 0 x 0 until first laid out.
  std::uint16_t pty_columns = 0;
  std::uint16_t pty_rows = 0;
  // The grid size the tab's text area asked for last.
  std::uint16_t grid_columns = 80;
  std::uint16_t grid_rows = 24;
  // The input method's composing text, shown at the cursor; empty when
  // nothing is being composed.
  std::string preedit{};
  // The running shell, when there is one.
  std::unique_ptr<term::PtyChild> child{};
  term::VtParser parser{};
  term::TerminalGrid grid = term::new_terminal_grid(80, 24);
  term::TerminalSelection selection{};
  std::shared_ptr<TerminalPaintCache> paint{};
};

// A session of 80 x 24 that has not started yet.
TerminalSession new_terminal_session(ShellProfile profile, std::string working_folder);

// The text of the screen line the terminal cursor is on; none while the
// session has no screen.
std::optional<std::string> terminal_cursor_line(const TerminalSession& session);

}  // namespace quorin::ui
