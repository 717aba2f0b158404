#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace quorin::platform {

// A program to run on a new pseudo-terminal, with everything the child
// needs built before it is created.
struct PtyLaunch {
  std::string program;             // an absolute path
  std::vector<std::string> args;   // after argv[0]
  std::optional<std::string> working_folder;
  std::vector<std::string> environment;  // "NAME=value" entries, the whole environment
  std::uint16_t cols = 80;
  std::uint16_t rows = 24;
};

struct PtyProcess {
  int master_fd = -1;  // non-blocking, close-on-exec
  int pid = -1;        // also its process group and session
};

// Opens a pseudo-terminal of that size and starts the program on it as the
// leader of a new session with the terminal as its controlling terminal.
// Errors are the system's text (also for a failed chdir or exec in the child).
std::expected<PtyProcess, std::string> spawn_on_pty(const PtyLaunch& launch);

// The child's step before the program starts: a new session, then the
// terminal on descriptor 0 as its controlling terminal. 0, or the errno of
// the call that failed. Makes only async-signal-safe calls.
int pty_child_setup();

// Tells the terminal its new size in cells (pixel sizes 0); false on failure.
bool set_pty_size(int master_fd, std::uint16_t cols, std::uint16_t rows);

// The environment of this program with TERM set to xterm-256color.
std::vector<std::string> terminal_environment();

// How a child ended.
struct ChildExit {
  bool exited = false;  // with `code`; else killed by a signal, or unknown
  int code = 0;
};
// Asks without waiting: none while it runs; once it ended, how (a failed
// query reads as ended without a code).
std::optional<ChildExit> poll_child_exit(int pid);
// Waits until the child ends and reaps it.
void wait_child(int pid);
// Sends SIGHUP to the process group `pgid`; refused for ids of 1 or less,
// which would reach this program's own group or every process.
void hang_up_group(int pgid);

// This machine's host name; empty when unknown.
std::string host_name();

}  // namespace quorin::platform
