#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/desktop/system_appearance.h"

namespace quorin::app {

// Starts a detached thread; the error is the system's reason.
using ThreadStarter = std::function<std::expected<void, std::string>(std::function<void()> body)>;

// What start-up reads from the outside world and the threads it starts,
// passed in so tests can fix the time, the environment, the random source and
// the desktop, and see what would have started.
struct StartupServices {
  // Whole seconds since the Unix epoch; 0 while the clock is before it.
  std::function<std::int64_t()> unix_now;
  // An environment variable's bytes; none when it is not set.
  std::function<std::optional<std::string>(std::string_view name)> env;
  // Fills all the bytes from the system's random source; false when it fails.
  std::function<bool(std::span<std::uint8_t> bytes)> random_bytes;
  // The desktop's light or dark preference.
  std::function<platform::Appearance()> desktop_appearance;
  ThreadStarter start_thread;
  // One line for the exit log.
  std::function<void(std::string_view line)> exit_log;
};

// The real ones: the system clock, the process environment, getrandom(2),
// the settings portal, detached threads and the exit log.
StartupServices system_startup_services();

}  // namespace quorin::app
