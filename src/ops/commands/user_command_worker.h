#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "ops/commands/command_start.h"
#include "ops/jobs/record_activity.h"
#include "platform/process/process.h"
#include "store/activity/activity_entry.h"

namespace quorin::ops {

// A started process of a run and the invocation it was started for.
struct RunningChild {
  std::size_t invocation = 0;
  platform::ProcessId pid = 0;
  bool operator==(const RunningChild&) const = default;
};

// What the worker reports through and hands over; the system's by default,
// recorded in tests.
struct UserCommandHooks {
  std::function<void(store::ActivityKind, std::uint64_t, std::uint64_t, ActivityPayload)> record;
  // Takes the processes still running at the deadline; they are waited
  // for, never ended.
  std::function<void(std::vector<RunningChild>)> hand_to_reaper;
  std::chrono::milliseconds deadline{10'000};
  std::chrono::milliseconds poll_interval{100};
};

// record_activity, and a reaper thread running reap_children.
UserCommandHooks system_user_command_hooks();

// The body of a run's worker: starts every invocation in order (a start
// failure only counts), records one usercmd entry with the started and
// failed counts and every command line, then watches the processes until
// all have ended or the deadline passed. Processes that ended with a
// non-zero code or by a signal before the deadline make one usercmd_fail
// entry: their count, the lines of the first of them, and the working
// folder of the first. Processes still running at the deadline go to the
// reaper and are not reported.
void user_command_main(const CommandRun& run, const UserCommandHooks& hooks);

// Waits for each process in turn until it ends.
void reap_children(const std::vector<RunningChild>& children);

}  // namespace quorin::ops
