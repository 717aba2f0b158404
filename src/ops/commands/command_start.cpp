#include "ops/commands/command_start.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "base/named_thread.h"
#include "ops/commands/command_line_text.h"
#include "ops/record_activity.h"
#include "store/activity/activity_entry.h"

namespace quorin::ops {

namespace {

ActivityPayload run_payload(const CommandRun& run) {
  ActivityPayload payload;
  payload.detail = run.name;
  payload.names.reserve(run.invocations.size());
  for (const CommandInvocation& invocation : run.invocations) payload.names.push_back(command_line_text(invocation));
  return payload;
}

void start_and_reap(const CommandRun& run) {
  const auto executables = fs::path_executables();
  std::vector<platform::ProcessId> started;
  std::uint64_t failed = 0;
  for (const CommandInvocation& invocation : run.invocations) {
    if (auto pid = platform::start_process(command_launch(invocation, run.console, *executables))) {
      started.push_back(*pid);
    } else {
      ++failed;
    }
  }
  record_activity(store::ActivityKind::usercmd, started.size(), failed, run_payload(run));
  // The program never ends a command's process; it only collects them.
  for (const platform::ProcessId pid : started) (void)platform::wait_for_process(pid);
}

}  // namespace

std::string resolve_program(std::string_view program, std::span<const fs::Executable> executables) {
  if (program.find('/') == std::string_view::npos) {
    const auto found = std::ranges::find(executables, program, &fs::Executable::name);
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

CommandStarter system_command_starter() {
  return [](CommandRun run) {
    if (run.invocations.empty()) return;
    auto shared = std::make_shared<const CommandRun>(std::move(run));
    if (!base::spawn_unnamed_detached([shared] { start_and_reap(*shared); })) {
      // Without a worker nothing starts; say so instead of failing quietly.
      record_activity(store::ActivityKind::usercmd, 0, shared->invocations.size(), run_payload(*shared));
    }
  };
}

}  // namespace quorin::ops
