/*
 * Picks a terminal program and starts it in a folder. open_terminal_in gathers what depends on the
 * system, PATH and $TERMINAL, and passes it to terminal_launch_in, which decides from its
 * arguments alone; the resulting launch goes to start_process and a detached thread waits for the
 * child.
 */
#include "platform/terminal_launch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

namespace quorin::platform {
namespace {

constexpr std::string_view kDesktopTerminal = "x-terminal-emulator";

// Tries the PATH entries in order, so "/usr/bin:/bin" checks two candidates. An unset PATH finds
// nothing.
bool executable_on_path(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    // An empty entry, as in "/bin::/usr/bin", is skipped and does not stand for the current
    // folder.
    if (!dir.empty()) {
      const std::filesystem::path candidate = std::filesystem::path(dir) / name;
      if (::access(candidate.c_str(), X_OK) == 0) return true;
    }
    // Without a further colon this was the last entry.
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

}  // namespace

std::optional<ProcessLaunch> terminal_launch_in(const std::string& folder, bool x_terminal_emulator_on_path,
                                                const std::optional<std::string>& terminal_variable) {
  ProcessLaunch launch{.program = {}, .args = {}, .working_folder = folder, .quiet = true};
  if (x_terminal_emulator_on_path) {
    launch.program = std::string(kDesktopTerminal);
  } else if (terminal_variable && !terminal_variable->empty()) {
    launch.program = *terminal_variable;
  } else {
    return std::nullopt;
  }
  return launch;
}

std::expected<void, std::string> open_terminal_in(const std::string& folder) {
  const char* variable = std::getenv("TERMINAL");
  const std::optional<ProcessLaunch> launch =
      terminal_launch_in(folder, executable_on_path(kDesktopTerminal),
                         variable != nullptr ? std::optional<std::string>(variable) : std::nullopt);
  if (!launch) return std::unexpected(std::string("no terminal: x-terminal-emulator is missing and $TERMINAL is unset"));
  const auto pid = start_process(*launch);
  if (!pid) return std::unexpected(pid.error());
  // Reap it in the background so it never lingers as a zombie.
  std::thread([p = *pid] { (void)wait_for_process(p); }).detach();
  return {};
}

}  // namespace quorin::platform
