/*
 * Runs user_command_main with real processes and checks what it reports through its hooks. The
 * first entry tells how many processes were started, and a second one follows only if some of them
 * ended badly. A process that outlives the deadline is handed to the reaper instead. Recorder
 * takes the place of the real hooks, so the tests can read the entries and the children
 * afterwards.
 */
#include "ops/commands/user_command_worker.h"

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ops/commands/command_line_text.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

using quorin::testing::TempDir;
using Strings = std::vector<std::string>;

struct Recorded {
  store::ActivityKind kind;
  // For a usercmd entry this is the number of processes started; for usercmd_fail it is the number
  // that failed.
  std::uint64_t succeeded = 0;
  std::uint64_t failed = 0;
  ActivityPayload payload;
};

// Keeps the entries and the handed-over processes instead of reporting and
// reaping them.
struct Recorder {
  std::vector<Recorded> entries;
  std::vector<RunningChild> reaped;

  // The hooks keep a pointer to this recorder, so it must outlive the run that uses them. The
  // short poll interval keeps the tests quick.
  UserCommandHooks hooks(std::chrono::milliseconds deadline) {
    return UserCommandHooks{
        .record = [this](store::ActivityKind kind, std::uint64_t ok, std::uint64_t failed,
                         ActivityPayload payload) { entries.push_back({kind, ok, failed, std::move(payload)}); },
        .hand_to_reaper = [this](std::vector<RunningChild> children) { reaped = std::move(children); },
        .deadline = deadline,
        .poll_interval = std::chrono::milliseconds(1),
    };
  }
};

CommandInvocation shell(std::string script, const std::filesystem::path& folder) {
  // The folder must exist before a process can start in it. Giving each process its own folder
  // lets a test tell whose folder was reported.
  std::filesystem::create_directories(folder);
  return CommandInvocation{"sh", {"-c", std::move(script)}, folder.string()};
}

TEST(UserCommandWorker, ReportsTheRunThenTheProcessesThatFailed) {
  TempDir dir;
  CommandRun run{.name = "Check"};
  for (const char* folder : {"a", "b", "c", "d", "e"}) {
    // The folders b, c and e fail, which are invocations 1, 2 and 4.
    const bool fails = std::string("bce").find(folder[0]) != std::string::npos;
    run.invocations.push_back(shell(fails ? "exit 1" : "exit 0", dir.path() / folder));
  }
  Recorder recorder;
  user_command_main(run, recorder.hooks(std::chrono::seconds(60)));

  ASSERT_EQ(recorder.entries.size(), 2u);
  const Recorded& ran = recorder.entries[0];
  EXPECT_EQ(ran.kind, store::ActivityKind::usercmd);
  // Exit codes play no part in this entry: all five started, so all five count, including the
  // three that fail later.
  EXPECT_EQ(ran.succeeded, 5u);
  EXPECT_EQ(ran.failed, 0u);
  EXPECT_EQ(ran.payload.detail, "Check");
  EXPECT_EQ(ran.payload.names.size(), 5u);

  const Recorded& failed = recorder.entries[1];
  EXPECT_EQ(failed.kind, store::ActivityKind::usercmd_fail);
  EXPECT_EQ(failed.succeeded, 3u);
  EXPECT_EQ(failed.failed, 0u);
  EXPECT_EQ(failed.payload.detail, "Check");
  EXPECT_EQ(failed.payload.names, (Strings{command_line_text(run.invocations[1]), command_line_text(run.invocations[2]),
                                           command_line_text(run.invocations[4])}));
  // The folder the first failed process worked in, for "Go to" (the first
  // process succeeded, so the run's first folder would be wrong).
  EXPECT_EQ(failed.payload.folder, (dir.path() / "b").string());
  EXPECT_TRUE(recorder.reaped.empty());
}

TEST(UserCommandWorker, AStartFailureOnlyCountsAndASignalIsAFailure) {
  TempDir dir;
  // One of each outcome: a program that cannot start, a shell that kills itself through its own
  // process id "$$", and one that ends well.
  const CommandRun run{.name = "Mixed",
                       .invocations = {CommandInvocation{"/no/such/program", {}, dir.path().string()},
                                       shell("kill -KILL $$", dir.path() / "killed"),
                                       shell("exit 0", dir.path() / "fine")}};
  Recorder recorder;
  user_command_main(run, recorder.hooks(std::chrono::seconds(60)));

  ASSERT_EQ(recorder.entries.size(), 2u);
  EXPECT_EQ(recorder.entries[0].succeeded, 2u);
  EXPECT_EQ(recorder.entries[0].failed, 1u);
  EXPECT_EQ(recorder.entries[0].payload.names.size(), 3u);  // every line, started or not
  EXPECT_EQ(recorder.entries[1].kind, store::ActivityKind::usercmd_fail);
  // Only the killed shell counts here. The program that never started was already counted as
  // failed in the first entry.
  EXPECT_EQ(recorder.entries[1].succeeded, 1u);
  EXPECT_EQ(recorder.entries[1].payload.names, Strings{command_line_text(run.invocations[1])});
  EXPECT_EQ(recorder.entries[1].payload.folder, (dir.path() / "killed").string());
}

TEST(UserCommandWorker, AProcessStillRunningAtTheDeadlineGoesToTheReaperUnreported) {
  TempDir dir;
  const CommandRun run{.name = "Slow", .invocations = {CommandInvocation{"sleep", {"30"}, dir.path().string()}}};
  Recorder recorder;
  // With a deadline of zero, the sleep of 30 seconds is still running when the worker stops
  // waiting.
  user_command_main(run, recorder.hooks(std::chrono::milliseconds(0)));

  // There is no second entry, because how the process will end is not known yet.
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].kind, store::ActivityKind::usercmd);
  EXPECT_EQ(recorder.entries[0].succeeded, 1u);
  ASSERT_EQ(recorder.reaped.size(), 1u);
  // The index into the run's invocations, by which a child can be traced back to its command.
  EXPECT_EQ(recorder.reaped[0].invocation, 0u);

  // The program never ends a command's process; the test cleans up its own.
  ::kill(recorder.reaped[0].pid, SIGKILL);
  // The kill comes first, so that reaping need not wait for the sleep to run out.
  reap_children(recorder.reaped);
  EXPECT_FALSE(platform::poll_process(recorder.reaped[0].pid));
}

}  // namespace
}  // namespace quorin::ops
