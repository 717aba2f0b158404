/*
 * Starts, waits for and inspects child processes through posix_spawn and /proc. Each way of
 * starting one ends in the spawn that takes a ProcessLaunch, which builds the argument list,
 * environment, file actions and signal attributes and turns an errno-style code into text that
 * begins with the program name. A started child has to be waited for once: run_process does so
 * before it returns, spawn_detached_process leaves it to a background thread, and the other
 * starters leave it to their caller. Exit codes from blocking and polling waits go through the
 * same conversion.
 */
#include "platform/process/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/desktop/launch_argv.h"

extern char** environ;

namespace quorin::platform {

namespace {

// The child's file actions: a working folder and quiet standard streams.
class FileActions {
 public:
  // Remembers whether init worked: apply refuses with ENOMEM and the destructor skips the destroy
  // call when it did not.
  FileActions() { ok_ = ::posix_spawn_file_actions_init(&actions_) == 0; }
  ~FileActions() {
    if (ok_) ::posix_spawn_file_actions_destroy(&actions_);
  }
  // Not copyable, since two owners would both destroy the same actions.
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;

  // The errno-style code of the first step that failed, 0 when all held.
  // `stdio` are descriptors that become the child's standard streams.
  int apply(const ProcessLaunch& launch, const int* stdio = nullptr) {
    if (!ok_) return ENOMEM;
    if (stdio != nullptr) {
      for (int fd = 0; fd < 3; ++fd) {
        if (const int rc = ::posix_spawn_file_actions_adddup2(&actions_, stdio[fd], fd)) return rc;
      }
    }
    // The child runs these actions in the order they are added. The dup2 steps come first because
    // their source descriptors are normally 3 or higher and would be gone after this one. It also
    // keeps the parent's other open files out of the child.
    if (const int rc = ::posix_spawn_file_actions_addclosefrom_np(&actions_, 3)) return rc;
    if (launch.working_folder) {
      if (const int rc = ::posix_spawn_file_actions_addchdir_np(&actions_, launch.working_folder->c_str())) return rc;
    }
    // Added last, so quiet wins over any `stdio` given: reads see end of file at once and output
    // is discarded.
    if (launch.quiet) {
      if (const int rc = ::posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0)) return rc;
      for (const int fd : {1, 2}) {
        if (const int rc = ::posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", O_WRONLY, 0)) return rc;
      }
    }
    return 0;
  }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
  bool ok_ = false;
};

// Default actions for every signal and an empty mask in the child.
class SpawnAttributes {
 public:
  // Ignored signals and the signal mask are inherited across exec. Without this reset a child
  // started from a thread that blocks SIGTERM would block it too.
  SpawnAttributes() {
    ok_ = ::posix_spawnattr_init(&attr_) == 0;
    if (!ok_) return;
    sigset_t all;
    sigset_t none;
    ::sigfillset(&all);
    ::sigemptyset(&none);
    // The two sets take effect only when their flags are set as well.
    ok_ = ::posix_spawnattr_setsigdefault(&attr_, &all) == 0 && ::posix_spawnattr_setsigmask(&attr_, &none) == 0 &&
          ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0;
  }
  ~SpawnAttributes() { ::posix_spawnattr_destroy(&attr_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  bool ok() const { return ok_; }
  const posix_spawnattr_t* get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_{};
  bool ok_ = false;
};

std::expected<pid_t, std::string> spawn(const ProcessLaunch& launch, const int* stdio = nullptr) {
  std::vector<char*> argv = launch_argv(launch);
  std::vector<char*> envp;
  // A given environment replaces the parent's completely and is not merged with it. The array
  // holds pointers into the strings of `launch`, which must stay unchanged until the spawn call
  // returns, and it ends with the null that exec expects.
  if (launch.environment) {
    for (const std::string& entry : *launch.environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
  }
  FileActions actions;
  if (const int rc = actions.apply(launch, stdio)) return std::unexpected(launch.program + ": " + std::strerror(rc));
  SpawnAttributes attributes;
  if (!attributes.ok()) return std::unexpected(launch.program + ": " + std::strerror(ENOMEM));
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, launch.program.c_str(), actions.get(), attributes.get(), argv.data(),
                                launch.environment ? envp.data() : environ);
  if (rc != 0) return std::unexpected(launch.program + ": " + std::strerror(rc));
  return pid;
}

// Entries of -1 mark descriptors that were never opened and are skipped, so a half-finished set
// can be passed whole.
void close_all(std::initializer_list<int> fds) {
  for (const int fd : fds) {
    if (fd >= 0) ::close(fd);
  }
}

std::expected<pid_t, std::string> spawn(const std::string& program, const std::vector<std::string>& args) {
  return spawn(ProcessLaunch{.program = program, .args = args});
}

}  // namespace

// Does not wait: the caller has to pass the pid to wait_for_process, poll_process or
// reap_in_background, or the ended child stays a zombie.
std::expected<ProcessId, std::string> start_process(const ProcessLaunch& launch) { return spawn(launch); }

// On success the caller takes over the pidfd, the three pipe ends and the duty to reap the child;
// on failure every descriptor opened here is closed again. The pipes are close-on-exec, and dup2
// clears that flag on the child's copies at 0, 1 and 2.
std::expected<PipedChild, std::string> start_process_with_pipes(const ProcessLaunch& launch) {
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    const std::string reason = std::strerror(errno);
    close_all({in[0], in[1], out[0], out[1], err[0], err[1]});
    return std::unexpected("pipe: " + reason);
  }
  const int stdio[3] = {in[0], out[1], err[1]};
  auto pid = spawn(launch, stdio);
  // The child has its own copies by now. If the parent kept the write ends of output and error,
  // reading them would never reach end of file.
  close_all({in[0], out[1], err[1]});
  if (!pid) {
    close_all({in[1], out[0], err[0]});
    return std::unexpected(pid.error());
  }
  // An ended child keeps its pid until it is reaped, so the number still names this child even if
  // it has already exited.
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, *pid, 0));
  if (pidfd < 0) {
    // The text is taken before the cleanup calls, which may change errno. The child is then killed
    // and reaped here because the caller gets no handle to it.
    const std::string reason = std::strerror(errno);
    ::kill(*pid, SIGKILL);
    (void)wait_for_process(*pid);
    close_all({in[1], out[0], err[0]});
    return std::unexpected("pidfd_open: " + reason);
  }
  return PipedChild{.pid = *pid, .pidfd = pidfd, .input_fd = in[1], .output_fd = out[0], .error_fd = err[0]};
}

// A pidfd stays tied to one process, so the signal cannot hit another that was given the same pid
// later. The killed child still has to be reaped.
void kill_by_pidfd(int pidfd) {
  if (pidfd >= 0) (void)::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0);
}

std::expected<ProcessId, std::string> launch_process(std::span<const std::string> argv,
                                                     const std::optional<std::string>& working_folder) {
  // Also guards front() and begin() + 1 below, which need at least one element. {"ls", "-l"}
  // becomes program "ls" with the single argument "-l".
  if (argv.empty()) return std::unexpected(std::string("no program to start"));
  return spawn(ProcessLaunch{.program = argv.front(),
                             .args = std::vector<std::string>(argv.begin() + 1, argv.end()),
                             .working_folder = working_folder,
                             .quiet = true});
}

// Uses one thread per child, blocked until that child ends. Nothing else should wait for the same
// pid, as only one waiter gets the status.
void reap_in_background(ProcessId pid) {
  std::thread([pid] { (void)wait_for_process(pid); }).detach();
}

// An error means the program could not be started; its exit code is dropped by the background
// wait.
std::expected<void, std::string> spawn_detached_process(const std::string& program, const std::vector<std::string>& args) {
  auto pid = spawn(program, args);
  if (!pid) return std::unexpected(pid.error());
  reap_in_background(*pid);
  return {};
}

namespace {

// Follows the shell's convention: a normal exit gives its own code, a death by signal 128 plus the
// number, so SIGKILL (9) gives 137.
int exit_status(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

std::string wait_failure() { return std::string("waitpid: ") + std::strerror(errno); }

}  // namespace

// Blocks until the child ends, and starts over when a signal handler interrupts the wait. A pid
// that is not an unreaped child of this process gives an error.
std::expected<int, std::string> wait_for_process(ProcessId pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::unexpected(wait_failure());
  }
  return exit_status(status);
}

// Never blocks: an empty optional means the child is still running. The call that returns a code
// has also reaped the child, so a further poll of that pid is an error.
std::expected<std::optional<int>, std::string> poll_process(ProcessId pid) {
  int status = 0;
  for (;;) {
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == pid) return exit_status(status);
    if (got == 0) return std::nullopt;
    if (errno != EINTR) return std::unexpected(wait_failure());
  }
}

std::expected<int, std::string> run_process(const std::string& program, const std::vector<std::string>& args) {
  auto pid = spawn(program, args);
  if (!pid) return std::unexpected(pid.error());
  return wait_for_process(*pid);
}

// If the link cannot be read, its own path is returned, which still opens the running binary from
// within this process.
std::string current_executable_path() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("/proc/self/exe") : p.string();
}

// Reads the folder the process is in now, for pid 4321 from /proc/4321/cwd. Gives none when the
// process is gone or its link may not be read.
std::optional<std::string> process_working_folder(int pid) {
  if (pid <= 0) return std::nullopt;
  std::error_code ec;
  const std::filesystem::path cwd = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec);
  if (ec || cwd.empty()) return std::nullopt;
  return cwd.string();
}

}  // namespace quorin::platform
