#include "platform/process/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>

#include "base/named_thread.h"

namespace quorin::platform {

namespace {

// The signal handler may only do async-signal-safe work: it writes the
// signal number into a pipe, and the watcher thread does the rest.
int g_write_end = -1;  // NOLINT: a signal handler reaches no other state

void on_quit_signal(int signal) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t n = ::write(g_write_end, &byte, 1);
  errno = saved;
}

struct Watcher {
  std::mutex mutex;
  std::function<void(int)> callback;
};

Watcher& watcher() {
  static Watcher w;
  return w;
}

void watch_loop(int read_end) {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t n = ::read(read_end, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n != 1) return;
    std::function<void(int)> callback;
    {
      std::lock_guard lock(watcher().mutex);
      callback = watcher().callback;
    }
    if (callback) callback(byte);
  }
}

bool install() {
  std::array<int, 2> fds{};
  if (::pipe2(fds.data(), O_CLOEXEC) != 0) return false;
  // A full pipe drops the signal rather than blocking the handler; one
  // queued byte is enough to quit.
  ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
  g_write_end = fds[1];
  if (!base::spawn_detached("quit-signals", [read_end = fds[0]] { watch_loop(read_end); })) return false;
  struct sigaction action{};
  action.sa_handler = on_quit_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (::sigaction(signal, &action, nullptr) != 0) return false;
  }
  return true;
}

}  // namespace

bool watch_quit_signals(std::function<void(int)> on_signal) {
  {
    std::lock_guard lock(watcher().mutex);
    watcher().callback = std::move(on_signal);
  }
  static const bool installed = install();
  return installed;
}

std::string quit_signal_name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case 0: return "quit request";
    default: return "signal " + std::to_string(signal);
  }
}

}  // namespace quorin::platform
