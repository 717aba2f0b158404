/*
 * Binds the start-up services to the real system: clock, environment, random source, desktop,
 * threads and log. The local functions turn system failures into the plain results their callers
 * expect.
 */
#include "app/startup/startup_services.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "base/exit_log.h"
#include "base/named_thread.h"

namespace quorin::app {
namespace {

std::int64_t unix_now() {
  const std::time_t now = std::time(nullptr);
  // std::time reports failure as -1, which also becomes 0.
  return now > 0 ? static_cast<std::int64_t>(now) : 0;
}

std::optional<std::string> env(std::string_view name) {
  // A string_view need not end in a null byte, so the name is copied first.
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool random_bytes(std::span<std::uint8_t> bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      // An interrupted call is retried, and a short read resumes after the bytes already filled.
      if (errno == EINTR) continue;
      return false;
    }
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

StartupServices system_startup_services() {
  return {
      .unix_now = unix_now,
      .env = env,
      .random_bytes = random_bytes,
      .desktop_appearance = [] { return platform::system_appearance(); },
      .start_thread = base::spawn_unnamed_detached,
      .exit_log = base::exit_log,
  };
}

}  // namespace quorin::app
