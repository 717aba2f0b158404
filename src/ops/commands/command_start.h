#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fs/locations/path_utils.h"
#include "ops/commands/command_context.h"
#include "platform/process/process.h"

namespace quorin::ops {

// What one run of a custom command starts: its label, its processes and
// whether their console is shown.
struct CommandRun {
  std::string name{};
  std::vector<CommandInvocation> invocations{};
  bool console = false;
  bool operator==(const CommandRun&) const = default;
};

// Starts a run; the system one below, a recording one in tests.
using CommandStarter = std::function<void(CommandRun)>;

// The terminal the desktop names for programs whose console is shown.
inline constexpr std::string_view kTerminalProgram = "x-terminal-emulator";

// The path of a program named without a folder, from the programs found on
// PATH; a name with a "/" and a name not found stay as they are.
std::string resolve_program(std::string_view program, std::span<const fs::Executable> executables);

// How an invocation is started, always as an argument list and never
// through a shell: with the console shown, inside the desktop's terminal
// ("-e", then the program and its arguments, each its own argument);
// otherwise on its own with quiet standard streams.
platform::ProcessLaunch command_launch(const CommandInvocation& invocation, bool console,
                                       std::span<const fs::Executable> executables);

// Runs user_command_main (user_command_worker.h) on a worker thread of its
// own; an empty run does nothing.
CommandStarter system_command_starter();

}  // namespace quorin::ops
