#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/command_line.h"

namespace quorin::app {

// What the boot watchdog looks at and does; the real ones sleep and log,
// tests pass their own.
struct BootWatchdogHooks {
  std::function<void(std::chrono::seconds)> sleep;
  std::function<void(const std::string&)> log;    // an exit-log line
  std::function<void(const std::string&)> alert;  // the one-time alert text
  std::optional<std::filesystem::path> log_path;  // the exit log's full path
};

// Three checks at 8, 24 and 56 s after start: while no window is shown each
// logs where start-up is stuck, and the check at 24 s also raises the alert.
void boot_watchdog_main(const BootWatchdogHooks& hooks);

// Starts the "boot-watchdog" thread once per process (detached).
void start_boot_watchdog(std::optional<std::filesystem::path> log_path);

// Starts the "exit-watchdog" thread once per process: 5 s later it logs and
// ends the process with status 1, unless the process has ended by then.
void arm_exit_watchdog();

// The critical alert of a start-up that cannot go on; nothing in tool runs.
void show_startup_failure_alert(const Args& args, std::string_view message);

}  // namespace quorin::app
