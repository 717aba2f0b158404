/*
 * Runs a function in a forked child and carries its bytes back through a pipe. The parent reads
 * until the end of data, an error, the deadline or the size limit, and each of these ways out
 * reaps the child. The end of data alone does not mean success: the bytes are returned only when
 * the child also exited with 0.
 */
#include "platform/process/isolated_call.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/errno_text.h"
#include "base/unique_fd.h"

namespace quorin::platform {

namespace {

bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

[[noreturn]] void run_isolated_child(const std::function<std::string()>& work, int out) {
  int code = 0;
  try {
    // The parent only tells 0 from the rest; 3 marks a failed write and 2 an exception.
    code = write_all(out, work()) ? 0 : 3;
  } catch (...) {
    code = 2;
  }
  ::_exit(code);
}

// Waits for the child without leaving it behind; true when it exited with 0.
bool reap(pid_t pid, bool kill_first) {
  if (kill_first) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::expected<std::string, std::string> run_isolated(const std::function<std::string()>& work,
                                                     std::chrono::milliseconds time_limit, std::size_t max_output) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::unexpected(base::call_failure("pipe", errno));
  base::UniqueFd read_end(ends[0]);
  base::UniqueFd write_end(ends[1]);
  const pid_t pid = ::fork();
  if (pid < 0) return std::unexpected(base::call_failure("fork", errno));
  if (pid == 0) {
    read_end.reset();
    run_isolated_child(work, write_end.get());
  }
  // While the parent holds a write end itself, read would not report the end of data, even after
  // the child is gone.
  write_end.reset();

  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  std::string output;
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      reap(pid, true);
      return std::unexpected(std::string("the child took too long"));
    }
    pollfd wanted{.fd = read_end.get(), .events = POLLIN, .revents = 0};
    const int ready = ::poll(&wanted, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      // Saved first, since the calls in reap can overwrite errno.
      const int code = errno;
      reap(pid, true);
      return std::unexpected(base::call_failure("poll", code));
    }
    // A poll that timed out goes back to the deadline check, which ends the call.
    if (ready == 0) continue;
    const ssize_t n = ::read(read_end.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int code = errno;
      reap(pid, true);
      return std::unexpected(base::call_failure("read", code));
    }
    if (n == 0) break;
    // Checked before appending, so `output` stays within the limit: with 90 bytes held, 20 just
    // read and a limit of 100, the sum of 110 is refused.
    if (output.size() + static_cast<std::size_t>(n) > max_output) {
      reap(pid, true);
      return std::unexpected(std::string("the child's output is too large"));
    }
    output.append(buffer, static_cast<std::size_t>(n));
  }
  if (!reap(pid, false)) return std::unexpected(std::string("the child failed"));
  return output;
}

}  // namespace quorin::platform
