/*
 * Turns an invocation into the settings for launching a process. A program without a folder is
 * looked up in the caller's list of executables; with a console, the terminal becomes the program
 * and the resolved command moves into its arguments.
 */
#include "ops/commands/command_start.h"

#include <algorithm>

namespace quorin::ops {

std::string resolve_program(std::string_view program, std::span<const fs::Executable> executables) {
  if (program.find('/') == std::string_view::npos) {
    const auto found = std::ranges::find(executables, program, &fs::Executable::name);
    // The first entry with this name wins, so the order of `executables` decides between
    // duplicates.
    if (found != executables.end()) return found->path;
  }
  return std::string(program);
}

platform::ProcessLaunch command_launch(const CommandInvocation& invocation, bool console,
                                       std::span<const fs::Executable> executables) {
  platform::ProcessLaunch launch;
  launch.working_folder = invocation.working_folder;
  const std::string program = resolve_program(invocation.program, executables);
  if (console) {
    launch.program = resolve_program(kTerminalProgram, executables);
    // Two more than the arguments, for "-e" and the program.
    launch.args.reserve(invocation.arguments.size() + 2);
    launch.args.emplace_back("-e");
    launch.args.push_back(program);
    launch.args.insert(launch.args.end(), invocation.arguments.begin(), invocation.arguments.end());
  } else {
    launch.program = program;
    launch.args = invocation.arguments;
    launch.quiet = true;
  }
  return launch;
}

}  // namespace quorin::ops
