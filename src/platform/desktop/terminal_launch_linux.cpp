/*
 * Finds a terminal program and starts it with a given folder as its working folder.
 * terminal_program chooses the program through resolve, which accepts only executable regular
 * files. open_in_terminal checks the folder first, then starts the process and leaves waiting for
 * it to a detached thread. open_folder_in_terminal_thread runs all of that away from the caller,
 * so its errors can only be printed.
 */
#include "platform/desktop/terminal_launch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <iostream>
#include <thread>

#include "base/fatal.h"
#include "base/named_thread.h"

#include "platform/process/process.h"

namespace quorin::platform {

namespace {

std::optional<std::string> nonempty_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// Both tests are needed: a directory can pass the X_OK check too. Symbolic links are followed, so
// a link to a program counts.
bool is_executable_file(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// The program as an absolute path: a name is looked up on the search path
// (relative entries of it are skipped), a path must be absolute already.
std::optional<std::string> resolve(std::string_view program, const std::optional<std::string>& path_env) {
  if (program.find('/') != std::string_view::npos) {
    const std::filesystem::path path(program);
    if (path.is_absolute() && is_executable_file(path)) return path.string();
    return std::nullopt;
  }
  if (!path_env) return std::nullopt;
  std::string_view rest = *path_env;
  // Takes one entry per round. "/usr/bin::bin:/bin" tries /usr/bin, skips the empty entry and
  // "bin", then tries /bin; the first match wins.
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    if (dir.empty() || dir.front() != '/') continue;
    const std::filesystem::path candidate = std::filesystem::path(dir) / program;
    if (is_executable_file(candidate)) return candidate.string();
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> terminal_program(const std::optional<std::string>& terminal_env,
                                            const std::optional<std::string>& path_env) {
  if (auto found = resolve("x-terminal-emulator", path_env)) return found;
  // Reached only when x-terminal-emulator is not on the search path, so $TERMINAL does not
  // override it.
  if (terminal_env) return resolve(*terminal_env, path_env);
  return std::nullopt;
}

std::expected<void, std::string> open_in_terminal(const std::string& folder) {
  std::error_code ec;
  // Made absolute here, so the working folder handed to the new process does not depend on the
  // current one.
  const std::filesystem::path where = std::filesystem::absolute(folder, ec);
  if (ec || !std::filesystem::is_directory(where, ec)) return std::unexpected(folder + ": not a folder");
  const std::optional<std::string> program = terminal_program(nonempty_env("TERMINAL"), nonempty_env("PATH"));
  if (!program) return std::unexpected(std::string("no terminal program found"));
  auto pid = start_process(ProcessLaunch{.program = *program, .args = {}, .working_folder = where.string(), .quiet = true});
  if (!pid) return std::unexpected(pid.error());
  // Reaped in the background so it never lingers as a zombie.
  std::thread([p = *pid] { (void)wait_for_process(p); }).detach();
  // Success means that the process was started; how it later exits is not reported.
  return {};
}

void open_folder_in_terminal_thread(std::string folder) {
  // The closure owns the text, because the detached thread may still need it after the caller has
  // returned.
  const auto started = base::spawn_unnamed_detached([folder = std::move(folder)] {
    if (auto opened = open_in_terminal(folder); !opened) std::cerr << "open_in_terminal: " << opened.error() << "\n";
  });
  if (!started) base::fatal("failed to spawn thread");
}

}  // namespace quorin::platform
