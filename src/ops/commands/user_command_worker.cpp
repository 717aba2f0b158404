#include "ops/commands/user_command_worker.h"

#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "base/named_thread.h"
#include "fs/locations/path_utils.h"
#include "ops/commands/command_line_text.h"

namespace quorin::ops {

namespace {

// The processes that were started; the others only counted as failures.
struct StartedRun {
  std::vector<RunningChild> children;
  std::uint64_t failed = 0;
};

StartedRun start_all(const CommandRun& run) {
  const auto executables = fs::path_executables();
  StartedRun started;
  for (std::size_t i = 0; i < run.invocations.size(); ++i) {
    if (auto pid = platform::start_process(command_launch(run.invocations[i], run.console, *executables))) {
      started.children.push_back({.invocation = i, .pid = *pid});
    } else {
      ++started.failed;
    }
  }
  return started;
}

// One slot per invocation: its exit status once it has ended (non-zero
// after a signal too), none while unknown.
using ExitCodes = std::vector<std::optional<int>>;

// Polls every child once; the ended ones and those the system no longer
// knows leave the list.
void poll_children(std::vector<RunningChild>& children, ExitCodes& codes) {
  std::erase_if(children, [&](const RunningChild& child) {
    const auto polled = platform::poll_process(child.pid);
    if (!polled) return true;
    if (!*polled) return false;
    codes[child.invocation] = **polled;
    return true;
  });
}

void report_failures(const CommandRun& run, const ExitCodes& codes, const UserCommandHooks& hooks) {
  ActivityPayload payload;
  payload.detail = run.name;
  std::uint64_t failed = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (!codes[i] || *codes[i] == 0) continue;
    // "Go to" on the entry opens the folder the first failed process ran in.
    if (failed == 0 && run.invocations[i].working_folder) payload.folder = *run.invocations[i].working_folder;
    if (payload.names.size() < store::kActivityMaxNames) payload.names.push_back(command_line_text(run.invocations[i]));
    ++failed;
  }
  if (failed > 0) hooks.record(store::ActivityKind::usercmd_fail, failed, 0, std::move(payload));
}

ActivityPayload run_payload(const CommandRun& run) {
  ActivityPayload payload;
  payload.detail = run.name;
  payload.names.reserve(run.invocations.size());
  for (const CommandInvocation& invocation : run.invocations) payload.names.push_back(command_line_text(invocation));
  return payload;
}

}  // namespace

UserCommandHooks system_user_command_hooks() {
  return UserCommandHooks{
      .record = [](store::ActivityKind kind, std::uint64_t succeeded, std::uint64_t failed,
                   ActivityPayload payload) { record_activity(kind, succeeded, failed, std::move(payload)); },
      .hand_to_reaper =
          [](std::vector<RunningChild> children) {
            auto shared = std::make_shared<const std::vector<RunningChild>>(std::move(children));
            // Without a thread of its own the worker becomes the reaper.
            if (!base::spawn_unnamed_detached([shared] { reap_children(*shared); })) reap_children(*shared);
          },
  };
}

void user_command_main(const CommandRun& run, const UserCommandHooks& hooks) {
  StartedRun started = start_all(run);
  hooks.record(store::ActivityKind::usercmd, started.children.size(), started.failed, run_payload(run));

  ExitCodes codes(run.invocations.size());
  const auto deadline = std::chrono::steady_clock::now() + hooks.deadline;
  std::vector<RunningChild>& children = started.children;
  for (;;) {
    poll_children(children, codes);
    if (children.empty()) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      hooks.hand_to_reaper(std::move(children));
      break;
    }
    std::this_thread::sleep_for(hooks.poll_interval);
  }
  report_failures(run, codes, hooks);
}

void reap_children(const std::vector<RunningChild>& children) {
  for (const RunningChild& child : children) (void)platform::wait_for_process(child.pid);
}

CommandStarter system_command_starter() {
  return [](CommandRun run) {
    if (run.invocations.empty()) return;
    auto shared = std::make_shared<const CommandRun>(std::move(run));
    if (!base::spawn_unnamed_detached([shared] { user_command_main(*shared, system_user_command_hooks()); })) {
      // Without a worker nothing starts; say so instead of failing quietly.
      record_activity(store::ActivityKind::usercmd, 0, shared->invocations.size(), run_payload(*shared));
    }
  };
}

}  // namespace quorin::ops
