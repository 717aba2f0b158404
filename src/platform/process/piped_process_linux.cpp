/*
 * Starts a child with its output and error on pipes and, when asked, its input taken from bytes
 * written beforehand. start_piped_process makes the pipes, describes the child's descriptors as
 * spawn actions and hands the read ends to a PipedProcess, from which the caller takes the
 * readers. That object carries the duty to reap: `reaped_` turns true once waitpid has collected
 * the child or found none, and from then on the pid is neither signalled nor waited for.
 * Destroying it earlier kills the child and waits.
 */
#include "platform/process/piped_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "base/errno_text.h"
#include "platform/desktop/launch_argv.h"

extern char** environ;

namespace quorin::platform {

namespace {

// Owns both ends; -1 marks an end that is closed or handed on, which the destructor skips.
struct Pipe {
  int read_end = -1;
  int write_end = -1;
  ~Pipe() {
    if (read_end >= 0) ::close(read_end);
    if (write_end >= 0) ::close(write_end);
  }
  bool open() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    read_end = ends[0];
    write_end = ends[1];
    return true;
  }
  int release_read() { return std::exchange(read_end, -1); }
};

// Members are initialised in declaration order, so each flag must follow the object it sets up;
// only what was set up is destroyed.
struct SpawnSetup {
  posix_spawn_file_actions_t actions{};
  posix_spawnattr_t attr{};
  bool actions_ok = ::posix_spawn_file_actions_init(&actions) == 0;
  bool attr_ok = ::posix_spawnattr_init(&attr) == 0;
  ~SpawnSetup() {
    if (actions_ok) ::posix_spawn_file_actions_destroy(&actions);
    if (attr_ok) ::posix_spawnattr_destroy(&attr);
  }
};

// Fills the pipe that becomes the child's standard input and closes its
// write end, so the child sees the bytes and then the end of data.
bool prefill(Pipe& pipe, std::string_view input) {
  // No child reads yet, so a blocking write to a full pipe would hang forever; in non-blocking
  // mode, input that does not fit fails with EAGAIN and no child is started.
  if (::fcntl(pipe.write_end, F_SETFL, O_NONBLOCK) != 0) return false;
  while (!input.empty()) {
    const ssize_t n = ::write(pipe.write_end, input.data(), input.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    input.remove_prefix(static_cast<std::size_t>(n));
  }
  ::close(std::exchange(pipe.write_end, -1));
  return true;
}

// Exit code 3 gives 3; death by SIGKILL, signal 9, gives 128 + 9 = 137.
int decode_status(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

PipeReader::PipeReader(PipeReader&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

PipeReader& PipeReader::operator=(PipeReader&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

PipeReader::~PipeReader() { close(); }

void PipeReader::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Gives 0 for the end of data, a read error, a closed reader and an empty buffer alike.
std::size_t PipeReader::read_some(std::span<char> buffer) {
  if (fd_ < 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }
}

PipedProcess::PipedProcess(ProcessId pid, PipeReader out, PipeReader err)
    : pid_(pid), out_(std::move(out)), err_(std::move(err)) {}

// The source is left with pid -1 and marked as reaped, so its destructor neither kills nor waits
// for the child that moved.
PipedProcess::PipedProcess(PipedProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      reaped_(std::exchange(other.reaped_, true)),
      out_(std::move(other.out_)),
      err_(std::move(other.err_)) {}

PipedProcess::~PipedProcess() {
  if (pid_ <= 0 || reaped_) return;
  kill();
  (void)wait();
}

PipeReader PipedProcess::take_stdout() { return std::move(out_); }
PipeReader PipedProcess::take_stderr() { return std::move(err_); }

void PipedProcess::kill() {
  // Once the child is reaped, its pid may belong to another process.
  if (pid_ <= 0 || reaped_) return;
  // The child leads its own group; its own children die with it so that
  // none keeps the output pipes open.
  if (::kill(-pid_, SIGKILL) != 0) ::kill(pid_, SIGKILL);
}

std::expected<std::optional<int>, std::string> PipedProcess::poll_exit() {
  if (reaped_) return std::unexpected(std::string("waitpid: already reaped"));
  int status = 0;
  pid_t r = 0;
  do {
    r = ::waitpid(pid_, &status, WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r < 0) {
    // ECHILD means there is nothing left to reap, so later calls stop using the pid; after other
    // errors the child can still be waited for.
    reaped_ = errno == ECHILD;
    return std::unexpected(base::call_failure("waitpid", errno));
  }
  if (r == 0) return std::optional<int>{};
  reaped_ = true;
  return std::optional<int>{decode_status(status)};
}

std::expected<int, std::string> PipedProcess::wait() {
  if (reaped_) return std::unexpected(std::string("waitpid: already reaped"));
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) {
      reaped_ = errno == ECHILD;
      return std::unexpected(base::call_failure("waitpid", errno));
    }
  }
  reaped_ = true;
  return decode_status(status);
}

std::expected<PipedProcess, std::string> start_piped_process(const ProcessLaunch& launch,
                                                             std::optional<std::string_view> input) {
  Pipe out;
  Pipe err;
  Pipe in;
  if (!out.open() || !err.open()) return std::unexpected(base::call_failure("pipe", errno));
  if (input && (!in.open() || !prefill(in, *input))) return std::unexpected(base::call_failure("pipe", errno));
  SpawnSetup setup;
  if (!setup.actions_ok || !setup.attr_ok) return std::unexpected(base::call_failure(launch.program, ENOMEM));
  auto* actions = &setup.actions;
  int rc = input ? ::posix_spawn_file_actions_adddup2(actions, in.read_end, 0)
                 : ::posix_spawn_file_actions_addopen(actions, 0, "/dev/null", O_RDONLY, 0);
  if (rc == 0) rc = ::posix_spawn_file_actions_adddup2(actions, out.write_end, 1);
  if (rc == 0) rc = ::posix_spawn_file_actions_adddup2(actions, err.write_end, 2);
  // Must come after the dup2 actions, since it closes the pipe ends they copy from.
  if (rc == 0) rc = ::posix_spawn_file_actions_addclosefrom_np(actions, 3);
  if (rc == 0 && launch.working_folder) {
    rc = ::posix_spawn_file_actions_addchdir_np(actions, launch.working_folder->c_str());
  }
  // Group 0 means a new group named after the child's own pid, which kill relies on when it
  // signals -pid_.
  if (rc == 0) rc = ::posix_spawnattr_setpgroup(&setup.attr, 0);
  if (rc == 0) rc = ::posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETPGROUP);
  if (rc != 0) return std::unexpected(base::call_failure(launch.program, rc));

  std::vector<char*> argv = launch_argv(launch);
  pid_t pid = 0;
  rc = ::posix_spawnp(&pid, launch.program.c_str(), actions, &setup.attr, argv.data(), environ);
  // posix_spawnp returns the error number instead of setting errno.
  if (rc != 0) return std::unexpected(base::call_failure(launch.program, rc));
  // The write ends close here (Pipe's destructor), so the readers see the
  // end of data once the child and its group are gone.
  return PipedProcess(pid, PipeReader(out.release_read()), PipeReader(err.release_read()));
}

}  // namespace quorin::platform
