#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/file_view/terminal_session.h"
#include "term/pty_child.h"

namespace quorin::ui {

// The environment a shell is looked up in.
struct ShellEnvironment {
  std::optional<std::string> path;   // PATH
  std::optional<std::string> shell;  // SHELL
};
ShellEnvironment current_shell_environment();

// The program a profile runs in `folder`; none when it cannot run here.
std::optional<term::ShellCommand> resolve_shell_command(const ShellProfile& profile, const std::string& folder,
                                                        const ShellEnvironment& env);
// Default, zsh, bash and fish, those that resolve.
std::vector<ShellProfile> available_shells(const ShellEnvironment& env);

// Starts the session's shell unless it runs: stops an old child, resolves
// the profile, checks the folder and starts the shell on a pseudo-terminal
// of the session's last size (80 x 24 before the first layout). A failure
// leaves the state and sets the message.
void start_terminal(TerminalSession& session, term::PtyChild::WakeHook wake, const ShellEnvironment& env);
// Feeds waiting output (at most 1 MiB) to the grid, writes what waits to
// be written, notices the shell's end and drops the child once its output
// has ended. True while output or input still waits, so another frame is
// due.
bool pump_terminal_output(TerminalSession& session);
// Sends bytes to the shell; never blocks (what the terminal does not take
// now waits in the child's queue).
void pty_write(TerminalSession& session, std::string_view bytes);
// Stops the shell; nothing without one.
void drop_pty_child(TerminalSession& session);
// Gives the pseudo-terminal and grid the size that fits the tab, once per
// change.
void fit_terminal(TerminalSession& session, std::uint16_t cols, std::uint16_t rows);

// "Process ended (exit code 3)" or "Process ended".
std::string process_ended_text(SessionState state, std::int32_t code);
// Nothing to show but a notice: no shell running, no scrollback, only blanks.
bool terminal_blank_and_idle(const TerminalSession& session);

}  // namespace quorin::ui
