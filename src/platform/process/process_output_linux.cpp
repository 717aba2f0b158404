/*
 * Runs a program until it ends or is stopped and gathers what it writes in one string. The child's
 * descriptors are set up as spawn actions, the parent then keeps only the read end, and a loop
 * alternates between testing the stop conditions and reading. The exits of that loop all lead to
 * wait_for_process, so the child is waited for whether it finished, was killed or the reading
 * failed.
 */
#include <fcntl.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "base/errno_text.h"
#include "base/unique_fd.h"
#include "platform/desktop/launch_argv.h"
#include "platform/process/process.h"

extern char** environ;

namespace quorin::platform {

namespace {

struct SpawnActions {
  posix_spawn_file_actions_t actions{};
  bool ok = ::posix_spawn_file_actions_init(&actions) == 0;
  ~SpawnActions() {
    if (ok) ::posix_spawn_file_actions_destroy(&actions);
  }
};

}  // namespace

std::expected<ProcessOutput, std::string> run_process_output(const ProcessLaunch& launch,
                                                             std::chrono::milliseconds deadline,
                                                             const std::atomic<bool>* cancel) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::unexpected(base::call_failure("pipe", errno));
  base::UniqueFd read_end{ends[0]};
  base::UniqueFd write_end{ends[1]};
  SpawnActions sa;
  if (!sa.ok) return std::unexpected(base::call_failure(launch.program, ENOMEM));
  int rc = ::posix_spawn_file_actions_addopen(&sa.actions, 0, "/dev/null", O_RDONLY, 0);
  if (rc == 0) rc = ::posix_spawn_file_actions_adddup2(&sa.actions, write_end.get(), 1);
  if (rc == 0) {
    // Sharing one pipe keeps the two streams in the order they were written.
    rc = launch.errors_to_output ? ::posix_spawn_file_actions_adddup2(&sa.actions, write_end.get(), 2)
                                 : ::posix_spawn_file_actions_addopen(&sa.actions, 2, "/dev/null", O_WRONLY, 0);
  }
  // Has to follow the dup2 actions, which still need the pipe's write end.
  if (rc == 0) rc = ::posix_spawn_file_actions_addclosefrom_np(&sa.actions, 3);
  if (rc == 0 && launch.working_folder) {
    rc = ::posix_spawn_file_actions_addchdir_np(&sa.actions, launch.working_folder->c_str());
  }
  if (rc != 0) return std::unexpected(base::call_failure(launch.program, rc));
  std::vector<char*> argv = launch_argv(launch);
  pid_t pid = 0;
  rc = ::posix_spawnp(&pid, launch.program.c_str(), &sa.actions, nullptr, argv.data(), environ);
  if (rc != 0) return std::unexpected(base::call_failure(launch.program, rc));
  // Otherwise this process would keep the pipe open itself and read would not report the end of
  // data.
  write_end.reset();

  ProcessOutput out;
  const auto start = std::chrono::steady_clock::now();
  std::array<char, 65536> buffer{};
  for (;;) {
    // Tested before each read, so a deadline of 0 kills the child with `output` still empty.
    if ((cancel != nullptr && cancel->load()) || std::chrono::steady_clock::now() - start >= deadline) {
      ::kill(pid, SIGKILL);
      out.stopped = true;
      break;
    }
    pollfd p{.fd = read_end.get(), .events = POLLIN, .revents = 0};
    // The short wait lets the deadline or a cancel be noticed within about 10 ms even when the
    // child is silent.
    const int ready = ::poll(&p, 1, 10);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    const ssize_t n = ::read(read_end.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  auto status = wait_for_process(pid);
  if (!status) return std::unexpected(status.error());
  out.status = *status;
  return out;
}

}  // namespace quorin::platform
