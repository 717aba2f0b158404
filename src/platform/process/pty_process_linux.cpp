/*
 * Starts a program on a new pseudo-terminal and offers the calls to resize it, query or await the
 * child and hang up its group. spawn_on_pty prepares the terminal, the argument arrays and a
 * close-on-exec error pipe, then forks. The child sets up signals, streams and session and calls
 * execve: success closes the pipe, so the parent reads nothing, while a failure sends its errno
 * through it. The parent therefore returns only once the outcome of the exec is known.
 */
#include "platform/process/pty_process.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/errno_text.h"

extern char** environ;

namespace quorin::platform {

namespace {

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// The child between fork and exec: only async-signal-safe calls.
[[noreturn]] void run_pty_child(int slave, int error_fd, const char* program, char* const* argv, char* const* envp,
                            const char* folder) {
  // Signals as a fresh program expects them: this program ignores SIGPIPE
  // and blocks some signals in threads; a shell must inherit neither.
  struct sigaction dfl{};
  dfl.sa_handler = SIG_DFL;
  // SIGKILL and SIGSTOP cannot be changed, so sigaction fails for them and the loop just goes on.
  for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);
  sigset_t empty;
  ::sigemptyset(&empty);
  ::sigprocmask(SIG_SETMASK, &empty, nullptr);
  int err = 0;
  if (::dup2(slave, 0) < 0 || ::dup2(slave, 1) < 0 || ::dup2(slave, 2) < 0) err = errno;
  // When the terminal already sits on 0, 1 or 2, closing it would take away a standard stream.
  if (err == 0 && slave > 2) ::close(slave);
  if (err == 0) err = pty_child_setup();
  if (err == 0 && folder != nullptr && ::chdir(folder) < 0) err = errno;
  if (err == 0) {
    // Whatever else this program holds stays behind.
    ::syscall(SYS_close_range, 3U, ~0U, 4U /* CLOSE_RANGE_CLOEXEC */);
    ::execve(program, argv, envp);
    // Reached only when execve fails; the other descriptors were marked close-on-exec rather than
    // closed, so error_fd still works for the report.
    err = errno;
  }
  ssize_t ignored = ::write(error_fd, &err, sizeof err);
  (void)ignored;
  ::_exit(127);
}

}  // namespace

int pty_child_setup() {
  // setsid fails for a process group leader, which a freshly forked child is not.
  if (::setsid() < 0) return errno;
  if (::ioctl(0, TIOCSCTTY, 0) < 0) return errno;
  return 0;
}

bool set_pty_size(int master_fd, std::uint16_t cols, std::uint16_t rows) {
  struct winsize ws{};
  ws.ws_col = cols;
  ws.ws_row = rows;
  return ::ioctl(master_fd, TIOCSWINSZ, &ws) == 0;
}

std::vector<std::string> terminal_environment() {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    // The "=" is part of the match, so names such as TERMINFO are kept.
    if (std::strncmp(*e, "TERM=", 5) != 0) env.emplace_back(*e);
  }
  env.emplace_back("TERM=xterm-256color");
  return env;
}

std::expected<PtyProcess, std::string> spawn_on_pty(const PtyLaunch& launch) {
  int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) return std::unexpected(base::errno_text(errno));
  int slave = -1;
  int err_pipe[2] = {-1, -1};
  // Takes the error by value, before the closes can overwrite errno.
  auto fail = [&](int err) {
    close_fd(master);
    close_fd(slave);
    close_fd(err_pipe[0]);
    close_fd(err_pipe[1]);
    return std::unexpected(base::errno_text(err));
  };
  char name[128];
  if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) return fail(errno);
  slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave < 0) return fail(errno);
  set_pty_size(master, launch.cols, launch.rows);
  if (::pipe2(err_pipe, O_CLOEXEC) != 0) return fail(errno);

  // Everything the child reads is built before the fork.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(launch.program.c_str()));
  for (const std::string& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : launch.environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const char* folder = launch.working_folder ? launch.working_folder->c_str() : nullptr;

  const pid_t pid = ::fork();
  if (pid < 0) return fail(errno);
  if (pid == 0) run_pty_child(slave, err_pipe[1], launch.program.c_str(), argv.data(), envp.data(), folder);

  close_fd(slave);
  // With this copy open, the read below would never end after a successful exec.
  close_fd(err_pipe[1]);
  int child_err = 0;
  ssize_t got = 0;
  do {
    got = ::read(err_pipe[0], &child_err, sizeof child_err);
  } while (got < 0 && errno == EINTR);
  close_fd(err_pipe[0]);
  if (got == static_cast<ssize_t>(sizeof child_err)) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return fail(child_err);
  }
  const int flags = ::fcntl(master, F_GETFL);
  if (flags >= 0) ::fcntl(master, F_SETFL, flags | O_NONBLOCK);
  return PtyProcess{master, pid};
}

std::optional<ChildExit> poll_child_exit(int pid) {
  int status = 0;
  pid_t r = 0;
  do {
    r = ::waitpid(pid, &status, WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return std::nullopt;
  // A failed query must not look like a running child, or a caller that polls until the end would
  // never stop.
  if (r < 0) return ChildExit{};
  if (WIFEXITED(status)) return ChildExit{true, WEXITSTATUS(status)};
  return ChildExit{};
}

void wait_child(int pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

void hang_up_group(int pgid) {
  if (pgid > 1) ::kill(-pgid, SIGHUP);
}

std::string host_name() {
  char buf[HOST_NAME_MAX + 1] = {};
  // A name that was cut off may come without its terminator; the last byte of `buf` stays zero for
  // that case.
  if (::gethostname(buf, sizeof buf - 1) != 0) return {};
  return buf;
}

}  // namespace quorin::platform
