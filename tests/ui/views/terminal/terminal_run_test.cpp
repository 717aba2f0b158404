/*
 * Runs real shells on a pseudo terminal and checks what reaches the session. A test builds a
 * TerminalSession, starts it with start_terminal, sends input with pty_write and then lets
 * pump_until call pump_terminal_output until the grid text or the child shows the expected result.
 * Waiting is needed because the shell runs as a separate process and answers in its own time. The
 * first test needs no running shell: it only resolves profiles to commands. Process ids are copied
 * out of the session early, so that a test can still ask about the process after the session has
 * let go of it.
 */
#include "ui/views/terminal/terminal_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "fs/english_texts.h"
#include "support/temp_dir.h"
#include "term/terminal_grid.h"

namespace quorin::ui {
namespace {

using namespace std::chrono_literals;

// Line numbers passed to grid_lines_text go on counting past dropped lines, so the first line
// still held has the number lines_dropped. With 100 dropped and 24 held the range is 100 to 123,
// both ends included. The grid must hold at least one line, as the subtraction would otherwise go
// below the start.
std::string screen_text(const TerminalSession& s) {
  const term::TerminalGrid& g = s.grid;
  return term::grid_lines_text(g, g.lines_dropped, 0, g.lines_dropped + g.lines.size() - 1, term::kLineEnd);
}

// Pumps like the frame loop does until `done` holds; false at the deadline.
bool pump_until(TerminalSession& s, const std::function<bool()>& done, std::chrono::seconds limit = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    // Pumping comes before the test, so each check sees the newest output. A condition that turns
    // true during the last sleep before the deadline goes unnoticed.
    pump_terminal_output(s);
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// Signal 0 sends nothing and only asks whether the pid exists. A zombie still exists, so ESRCH
// also proves that the ended process was reaped; a refusal with EPERM does not count as gone.
bool process_gone(int pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

std::filesystem::path write_program(const quorin::testing::TempDir& dir, std::string_view relative) {
  const auto path = dir.write(relative, "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

class TerminalRunTest : public ::testing::Test {
 protected:
  TerminalSession session(const std::string& folder) { return new_terminal_session(ShellProfile{}, folder); }
  // A fixed environment, so that the default profile runs /bin/sh whatever SHELL and PATH the
  // tests were started with.
  ShellEnvironment sh{.path = "/usr/bin:/bin", .shell = "/bin/sh"};
  // Messages are compared literally below, which works only while the English texts are in force.
  quorin::testing::EnglishTexts english;
  quorin::testing::TempDir dir;
};

TEST_F(TerminalRunTest, ProfilesResolveOnTheSearchPath) {
  const ShellProfile def{};
  // SHELL unset or naming a missing file: /bin/sh.
  for (const std::optional<std::string>& shell : {std::optional<std::string>{}, std::optional<std::string>("/no/sh")}) {
    const auto cmd = resolve_shell_command(def, "/tmp", ShellEnvironment{.path = {}, .shell = shell});
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->program, "/bin/sh");
    EXPECT_TRUE(cmd->args.empty());
    EXPECT_EQ(cmd->working_folder, "/tmp");
  }
  const auto bash = write_program(dir, "abs/bash");
  const ShellProfile bash_profile{.kind = ShellProfile::Kind::Bash, .wsl_name = {}};
  // The leading colon puts an empty entry in front, which the search must get past to reach the
  // folder "abs".
  const auto found = resolve_shell_command(bash_profile, "/tmp", {.path = ":" + (dir.path() / "abs").string(), .shell = {}});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->program, bash.string());

  // A relative entry that does hold a bash is not searched.
  write_program(dir, "rel/bash");
  const std::string relative = std::filesystem::relative(dir.path() / "rel").string();
  // Checks the premise: with an absolute path the next lookup would say nothing about relative
  // entries.
  ASSERT_FALSE(relative.starts_with('/'));
  const auto rel = resolve_shell_command(bash_profile, "/tmp", {.path = relative + "::.", .shell = {}});
  // A bash installed in /usr/local/bin is accepted as a result, so the check holds on machines
  // with and without one.
  EXPECT_TRUE(!rel || rel->program.starts_with("/usr/local/bin/"));

  EXPECT_FALSE(resolve_shell_command(ShellProfile{.kind = ShellProfile::Kind::GitBash, .wsl_name = {}}, "/tmp", sh));
  const auto shells = available_shells({.path = (dir.path() / "abs").string(), .shell = "/bin/sh"});
  // A lower bound, since the machine may offer more shells; only the first two places are fixed.
  ASSERT_GE(shells.size(), 2U);
  EXPECT_EQ(shells[0].kind, ShellProfile::Kind::Default);
  EXPECT_EQ(shells[1].kind, ShellProfile::Kind::Bash);
}

TEST_F(TerminalRunTest, ShellLeadsItsSessionOnThePseudoTerminal) {
  TerminalSession s = session(dir.path().string());
  start_terminal(s, nullptr, sh);
  ASSERT_EQ(s.state, SessionState::Running) << s.message.value_or("");
  ASSERT_TRUE(s.shell_pid);
  const int pid = *s.shell_pid;
  EXPECT_EQ(s.pty_columns, 80);
  EXPECT_EQ(s.pty_rows, 24);
  // Starting again while it runs does nothing.
  start_terminal(s, nullptr, sh);
  EXPECT_EQ(s.shell_pid, pid);

  std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(stat_file)), {});
  // The second field of the stat line is the program name in parentheses and may itself hold
  // blanks or parentheses, so reading starts after the last ')'. From "42 (sh) S 1 42 42 34816"
  // the fields become S, 1, 42, 42 and 34816.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string state;
  int ppid = 0, pgrp = 0, sid = 0, tty = 0;
  fields >> state >> ppid >> pgrp >> sid >> tty;
  EXPECT_EQ(pgrp, pid);
  EXPECT_EQ(sid, pid);
  // Zero would mean that the shell has no controlling terminal.
  EXPECT_NE(tty, 0);

  // The terminal may echo this command, but the echo holds the variable names and not their
  // values, so the wanted text can come only from printf. stty prints the rows first, hence "24
  // 80".
  pty_write(s, "printf '<%s|%s|%s>\\n' \"$TERM\" \"$PWD\" \"$(stty size)\"\n");
  const std::string want = "<xterm-256color|" + dir.path().string() + "|24 80>";
  EXPECT_TRUE(pump_until(s, [&] { return screen_text(s).find(want) != std::string::npos; })) << screen_text(s);

  // A resize reaches the shell.
  fit_terminal(s, 50, 10);
  pty_write(s, "stty size\n");
  // fit_terminal takes the columns first and stty prints the rows first, so 50 and 10 come back as
  // "10 50".
  EXPECT_TRUE(pump_until(s, [&] { return screen_text(s).find("10 50") != std::string::npos; })) << screen_text(s);

  // Closing the tab leaves no process and no zombie.
  drop_pty_child(s);
  EXPECT_FALSE(s.child);
  EXPECT_TRUE(pump_until(s, [&] { return process_gone(pid); }));
}

TEST_F(TerminalRunTest, EndedShellsSayHow) {
  struct Ending {
    std::string command;
    SessionState state;
    std::string text;
  };
  // A shell that exits has a code to show. $$ is the shell's own pid, so the second command kills
  // the shell by a signal, which leaves no code.
  for (const Ending& e : {Ending{"exit 3\n", SessionState::Exited, "Process ended (exit code 3)"},
                          Ending{"kill -9 $$\n", SessionState::EndedWithoutCode, "Process ended"}}) {
    TerminalSession s = session(dir.path().string());
    start_terminal(s, nullptr, sh);
    ASSERT_EQ(s.state, SessionState::Running);
    const int pid = *s.shell_pid;
    pty_write(s, e.command);
    // The child disappearing from the session marks the end. State, text and pid are checked
    // straight afterwards without more pumping, so all three must be settled by then.
    ASSERT_TRUE(pump_until(s, [&] { return !s.child; })) << e.command;
    EXPECT_EQ(s.state, e.state);
    EXPECT_EQ(process_ended_text(s.state, s.exit_code), e.text);
    EXPECT_TRUE(process_gone(pid));
    // A new start runs a new shell.
    start_terminal(s, nullptr, sh);
    EXPECT_EQ(s.state, SessionState::Running);
  }
}

TEST_F(TerminalRunTest, StartFailuresLeaveTheStateAndSayWhy) {
  const auto gone = dir.path() / "gone";
  TerminalSession s = session(gone.string());
  start_terminal(s, nullptr, sh);
  EXPECT_EQ(s.state, SessionState::NotStarted);
  EXPECT_EQ(s.message, "Working directory no longer exists");
  EXPECT_TRUE(terminal_blank_and_idle(s));
  std::filesystem::create_directory(gone);
  start_terminal(s, nullptr, sh);
  EXPECT_EQ(s.state, SessionState::Running);
  // A successful start must also clear the message left by the failed one.
  EXPECT_FALSE(s.message);
  EXPECT_FALSE(terminal_blank_and_idle(s));

  TerminalSession fish = new_terminal_session(ShellProfile{.kind = ShellProfile::Kind::Fish, .wsl_name = {}},
                                              dir.path().string());
  start_terminal(fish, nullptr, {.path = dir.path().string(), .shell = {}});
  // The search path given here holds no fish, but an installed one in this folder could still be
  // found.
  if (!std::filesystem::exists("/usr/local/bin/fish")) {
    EXPECT_EQ(fish.message, "No shell found");
    EXPECT_EQ(fish.state, SessionState::NotStarted);
  }
}

TEST_F(TerminalRunTest, LargeWritesNeverBlockAndArriveIntact) {
  TerminalSession s = session(dir.path().string());
  // Raw mode without echo lets the bytes through unchanged. During the sleep nobody reads, so the
  // terminal's buffer fills up; head then takes exactly 1 MiB into "f" in the session's folder.
  const auto script = dir.write("run.sh", "stty raw -echo; echo ready; sleep 2; head -c 1048576 > f; echo done\n");
  s.profile = ShellProfile{};
  start_terminal(s, nullptr, {.path = {}, .shell = "/bin/sh"});
  ASSERT_EQ(s.state, SessionState::Running);
  pty_write(s, "exec /bin/sh " + script.string() + "\n");
  // The data may be sent only once raw mode is on, which "ready" confirms.
  ASSERT_TRUE(pump_until(s, [&] { return screen_text(s).find("ready") != std::string::npos; }));
  std::string data;
  // Numbered lines make a lost, repeated or swapped piece show up in the comparison. The text is
  // then cut to the exact size head waits for.
  for (std::size_t i = 0; data.size() < (1U << 20); ++i) data += "line " + std::to_string(i) + " of the paste\n";
  data.resize(1U << 20);
  pty_write(s, data);
  // The program sleeps, so nearly all of it still waits in the queue.
  ASSERT_TRUE(s.child);
  EXPECT_GT(s.child->writes_waiting(), 0U);
  ASSERT_TRUE(pump_until(s, [&] { return screen_text(s).find("done") != std::string::npos; }));
  EXPECT_EQ(quorin::testing::read_file(dir.path() / "f"), data);
}

TEST_F(TerminalRunTest, FloodingOutputStaysBounded) {
  TerminalSession s = session(dir.path().string());
  start_terminal(s, nullptr, sh);
  ASSERT_EQ(s.state, SessionState::Running);
  pty_write(s, "yes\n");
  const auto end = std::chrono::steady_clock::now() + 5s;
  std::size_t most_waiting = 0;
  while (std::chrono::steady_clock::now() < end) {
    pump_terminal_output(s);
    ASSERT_TRUE(s.child);
    most_waiting = std::max(most_waiting, s.child->output_waiting());
    ASSERT_LE(s.grid.lines.size(), s.grid.rows + term::kScrollbackLines);
    std::this_thread::sleep_for(16ms);
  }
  // One chunk above the limit is allowed, for a read that begins while the waiting output is still
  // just under it.
  EXPECT_LE(most_waiting, term::kMaxPendingOutput + term::kReadChunk);
  EXPECT_NE(screen_text(s).find("y\ny\ny"), std::string::npos);
  const int pid = *s.shell_pid;
  // Here the tab closes in the middle of the flood, not at an idle prompt.
  drop_pty_child(s);
  EXPECT_TRUE(pump_until(s, [&] { return process_gone(pid); }));
}

}  // namespace
}  // namespace quorin::ui
