#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"

namespace quorin::testing {

// The program started on `home`/files with its home and config folder in
// `home`, and its first window; empty (the program killed) when no window
// appears.
struct ProgramWindow {
  RunningProgram running;
  std::string window;
};
inline ProgramWindow start_on_files(const std::string& binary, const TempDir& home) {
  const std::vector<std::string> env = program_home_env(home.path().string());
  auto running = start_program(binary, {(home.path() / "files").string()}, home.path().string(), env);
  std::string window = window_of(running.pid);
  if (window.empty()) kill_program(running);
  return ProgramWindow{std::move(running), std::move(window)};
}

}  // namespace quorin::testing
