/*
 * Runs the shell behind a terminal tab, from finding its program to noticing its end.
 * start_terminal resolves the profile and creates the child, pump_terminal_output is then called
 * repeatedly to move output into the grid and queued input to the shell, and fit_terminal keeps
 * grid and pseudo-terminal at one size. All of them work on the TerminalSession, whose child and
 * state change separately: a shell counts as running only when the state is Running and a child is
 * present.
 */
#include "ui/views/terminal/terminal_run.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "i18n/placeholders.h"
#include "platform/process/pty_process.h"
#include "term/shell_search.h"
#include "term/terminal_handlers.h"

namespace quorin::ui {

namespace {

using ShellKind = ShellProfile::Kind;

// A variable that is set but empty gives an empty string, not none.
std::optional<std::string> env_value(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? std::nullopt : std::optional<std::string>(v);
}

// Looked up at the first call and kept for the life of the process, since pump_terminal_output
// passes it along with each piece of output.
const std::string& this_host() {
  static const std::string kHost = platform::host_name();
  return kHost;
}

std::optional<std::string> find(std::initializer_list<std::string_view> names, const ShellEnvironment& env) {
  return term::find_shell_executable(std::span(names.begin(), names.size()), env.path);
}

}  // namespace

ShellEnvironment current_shell_environment() { return ShellEnvironment{env_value("PATH"), env_value("SHELL")}; }

std::optional<term::ShellCommand> resolve_shell_command(const ShellProfile& profile, const std::string& folder,
                                                        const ShellEnvironment& env) {
  std::optional<std::string> program;
  switch (profile.kind) {
    case ShellKind::Default:
      // A SHELL that is unset or does not name a regular file falls back to /bin/sh.
      if (env.shell && term::is_regular_file(*env.shell)) {
        program = *env.shell;
      } else if (term::is_regular_file("/bin/sh")) {
        program = "/bin/sh";
      }
      break;
    case ShellKind::Bash: program = find({"bash"}, env); break;
    case ShellKind::Zsh: program = find({"zsh"}, env); break;
    case ShellKind::Fish: program = find({"fish"}, env); break;
    case ShellKind::Pwsh: program = find({"pwsh.exe", "pwsh"}, env); break;
    case ShellKind::WindowsPowerShell: program = find({"powershell.exe"}, env); break;
    case ShellKind::Cmd: program = find({"cmd.exe"}, env); break;
    case ShellKind::GitBash: return std::nullopt;
    case ShellKind::Wsl: {
      auto wsl = find({"wsl.exe"}, env);
      if (!wsl) return std::nullopt;
      // wsl.exe receives the folder as an argument, so the command's own folder stays unset,
      // unlike for the other shells.
      return term::ShellCommand{*wsl, {"--distribution", profile.wsl_name, "--cd", folder}, std::nullopt};
    }
  }
  if (!program) return std::nullopt;
  return term::ShellCommand{*program, {}, folder};
}

std::vector<ShellProfile> available_shells(const ShellEnvironment& env) {
  std::vector<ShellProfile> out;
  for (const ShellKind kind : {ShellKind::Default, ShellKind::Zsh, ShellKind::Bash, ShellKind::Fish}) {
    const ShellProfile profile{.kind = kind, .wsl_name = {}};
    // The folder is only copied into the command and not looked at, so any value does for this
    // test.
    if (resolve_shell_command(profile, ".", env)) out.push_back(profile);
  }
  return out;
}

void start_terminal(TerminalSession& session, term::PtyChild::WakeHook wake, const ShellEnvironment& env) {
  if (session.child && session.state == SessionState::Running) return;
  // The old child goes before the checks, so after a failure below the session has no child, and
  // the message tells why.
  drop_pty_child(session);
  const auto command = resolve_shell_command(session.profile, session.working_folder, env);
  if (!command) {
    session.message = std::string(i18n::tr(i18n::TextId::term_no_shell));
    return;
  }
  std::error_code ec;
  // The overload with an error code does not throw; a folder that cannot be examined counts as
  // gone.
  if (!std::filesystem::is_directory(session.working_folder, ec)) {
    session.message = std::string(i18n::tr(i18n::TextId::term_cwd_gone));
    return;
  }
  // Only 0 x 0 means that no size is known yet. A single zero is raised to 1, so 0 x 30 starts as
  // 1 x 30.
  const bool unset = session.pty_columns == 0 && session.pty_rows == 0;
  const std::uint16_t cols = unset ? 80 : std::max<std::uint16_t>(session.pty_columns, 1);
  const std::uint16_t rows = unset ? 24 : std::max<std::uint16_t>(session.pty_rows, 1);
  auto child = term::PtyChild::start(*command, cols, rows, std::move(wake));
  if (!child) {
    session.message = child.error();
    return;
  }
  // The pid is read first because the next line moves the child out of the result.
  session.shell_pid = (*child)->pid();
  session.child = std::move(*child);
  session.state = SessionState::Running;
  session.message.reset();
  session.pty_columns = cols;
  session.pty_rows = rows;
}

bool pump_terminal_output(TerminalSession& session) {
  if (!session.child) return false;
  term::PtyChild& child = *session.child;
  const std::string output = child.take_output(term::kMaxOutputPerFrame);
  if (!output.empty()) term::feed_terminal(session.grid, session.parser, output, this_host());
  const bool writes_wait = child.flush_writes();
  const term::ExitState exit = child.poll_exit();
  // The exit can be noticed while output is still queued, so only the state, code and pid change
  // here; the child stays to be read.
  if (exit != term::ExitState::Unknown) {
    session.state = exit == term::ExitState::Exited ? SessionState::Exited : SessionState::EndedWithoutCode;
    session.exit_code = child.exit_code();
    session.shell_pid.reset();
  }
  const bool output_waits = child.output_waiting() > 0;
  // Output that is still queued is read before the child goes.
  if (child.reader_ended() && !output_waits) {
    drop_pty_child(session);
    return false;
  }
  return output_waits || writes_wait;
}

void pty_write(TerminalSession& session, std::string_view bytes) {
  if (session.child) session.child->write(bytes);
}

// Leaves the state alone, so callers that need another state must set it themselves.
void drop_pty_child(TerminalSession& session) {
  session.child.reset();
  session.shell_pid.reset();
}

void fit_terminal(TerminalSession& session, std::uint16_t cols, std::uint16_t rows) {
  // At least one cell each way; the painter subtracts 1 from the column count to place the cursor.
  cols = std::max<std::uint16_t>(cols, 1);
  rows = std::max<std::uint16_t>(rows, 1);
  // Grid and pseudo-terminal sizes are compared separately, because start_terminal sets only the
  // latter: after a start at 80 x 24 the grid may still need its size.
  if (cols == session.grid_columns && rows == session.grid_rows && cols == session.pty_columns &&
      rows == session.pty_rows) {
    return;
  }
  session.grid_columns = cols;
  session.grid_rows = rows;
  session.pty_columns = cols;
  session.pty_rows = rows;
  term::resize_terminal_grid(session.grid, cols, rows);
  if (session.child) session.child->resize(cols, rows);
}

std::string process_ended_text(SessionState state, std::int32_t code) {
  if (state == SessionState::Exited) {
    return i18n::fill_placeholder(i18n::tr(i18n::TextId::term_exited_code), "code", std::to_string(code));
  }
  return std::string(i18n::tr(i18n::TextId::term_exited));
}

bool terminal_blank_and_idle(const TerminalSession& session) {
  // The state can still read Running after pump_terminal_output dropped a child whose exit was
  // unknown, so the child is checked too.
  if (session.state == SessionState::Running && session.child) return false;
  const term::TerminalGrid& g = session.grid;
  if (g.lines.size() > g.rows) return false;
  for (const term::TerminalLine& line : g.lines) {
    for (const term::TerminalCell& c : line) {
      // Both a space and code point 0 count as blank; colours are ignored. One visible character
      // left by an ended shell is enough to rule out the restart notice.
      if (c.code_point != U' ' && c.code_point != 0) return false;
    }
  }
  return true;
}

}  // namespace quorin::ui
