/*
 * Checks which commands an eject runs, in what order, and how their results become success (an
 * empty optional) or a failure reason. eject_volume gets its launcher, mount table, sysfs folder,
 * time limit and clock through EjectSetup, so the first two tests start no program and need no
 * device. FakeLauncher replays scripted results and keeps what it was asked; the last test uses
 * the real launcher on small commands.
 */
#include "ops/volumes/eject_volume.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

using namespace std::chrono_literals;
using store::FailureCode;
using store::FailureReason;

using Ran = std::expected<CommandOutcome, std::string>;

// Plays scripted outcomes in turn and records every argument list and the
// time it was given.
struct FakeLauncher {
  std::deque<Ran> script;
  std::vector<std::vector<std::string>> calls;
  std::vector<std::chrono::milliseconds> limits;

  // The returned function keeps a pointer to this object, which therefore has to outlive every use
  // of it.
  CommandLauncher launcher() {
    return [this](const std::vector<std::string>& argv, std::chrono::milliseconds limit) -> Ran {
      calls.push_back(argv);
      limits.push_back(limit);
      // A call beyond the script gets a default outcome, but it is already recorded, so the
      // comparison of calls still catches it.
      if (script.empty()) return CommandOutcome{};
      Ran next = script.front();
      script.pop_front();
      return next;
    };
  }
};

Ran exited(int status, std::string output = {}) { return CommandOutcome{.status = status, .output = std::move(output)}; }
Ran hung() { return CommandOutcome{.status = 137, .timed_out = true}; }
// The launcher's error branch: no program ran, so there is no exit status to judge.
Ran not_started() { return std::unexpected(std::string("No such file or directory")); }

// The last byte is not valid UTF-8, so the path only matches if it is carried byte for byte.
const std::string kStick = "/media/u/My Disk\xff";

TEST(EjectVolume, RunsTheDiskServiceThenUmountAndJudgesTheirOutcome) {
  testing::TempDir sysfs;
  sysfs.write("devices/usb1/1-1/block/sdb/removable", "1\n");
  sysfs.write("devices/usb1/1-1/block/sdb/sdb1/partition", "1\n");
  sysfs.mkdir("dev/block");
  // The device number of the mount leads to the partition's folder, whose parent is the disk. That
  // is how /dev/sdb1 leads to /dev/sdb.
  std::filesystem::create_directory_symlink(sysfs.path() / "devices/usb1/1-1/block/sdb/sdb1",
                                            sysfs.path() / "dev/block/8:17");
  // The mount table writes a space as \040; once decoded, the second root equals kStick.
  const auto mounts = platform::parse_mountinfo(
      "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
      "30 27 8:17 / /media/u/My\\040Disk\xff rw - vfat /dev/sdb1 rw\n"
      "31 27 0:42 / /mnt/nas rw - nfs4 nas:/export rw\n");
  const std::vector<std::string> unmount = {"udisksctl", "unmount", "-b", "/dev/sdb1"};
  // The partition is unmounted, but the whole disk is powered off.
  const std::vector<std::string> power_off = {"udisksctl", "power-off", "-b", "/dev/sdb"};
  const std::vector<std::string> umount = {"umount", kStick};
  const std::string busy_text = "Error unmounting /dev/sdb1: GDBus.Error:org.freedesktop.UDisks2.Error.DeviceBusy";

  struct Case {
    std::string name;
    std::string root;
    std::vector<Ran> script;
    std::optional<FailureReason> expected;
    std::vector<std::vector<std::string>> calls;
  };
  // A busy or hung disk service ends the eject at once. Any other refusal, or a service that
  // cannot start, passes the volume on to umount, whose result then decides: status 32 with
  // "target is busy" gives inuse, with other text os and 32. After a successful unmount a refused
  // power-off changes nothing. The system root and a path that is not mounted fail before any
  // command runs.
  const std::vector<Case> cases = {
      {"unmounted and powered off", kStick, {exited(0), exited(0)}, std::nullopt, {unmount, power_off}},
      {"power-off refused is still ejected", kStick, {exited(0), exited(1)}, std::nullopt, {unmount, power_off}},
      {"busy", kStick, {exited(1, busy_text)}, FailureReason{FailureCode::inuse}, {unmount}},
      {"hang", kStick, {hung()}, FailureReason{FailureCode::timeout}, {unmount}},
      {"the system root", "/", {}, FailureReason{FailureCode::gone}, {}},
      {"not mounted", "/media/u/My Disk", {}, FailureReason{FailureCode::gone}, {}},
      {"no disk service", kStick, {not_started(), exited(0)}, std::nullopt, {unmount, umount}},
      {"service refused, umount busy", kStick, {exited(1, "Not authorized"), exited(32, "umount: target is busy.")},
       FailureReason{FailureCode::inuse}, {unmount, umount}},
      {"umount failed", kStick, {exited(1), exited(32, "must be superuser")},
       FailureReason{FailureCode::os, 32}, {unmount, umount}},
      {"nothing can run", kStick, {not_started(), not_started()},
       FailureReason{FailureCode::os, kCommandNotStarted}, {unmount, umount}},
      {"network share goes to umount", "/mnt/nas", {exited(0)}, std::nullopt, {{"umount", "/mnt/nas"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLauncher fake;
    fake.script.assign(c.script.begin(), c.script.end());
    const EjectSetup setup{.run = fake.launcher(), .mounts = mounts, .sysfs_root = sysfs.path(), .limit = 250ms};
    EXPECT_EQ(eject_volume(c.root, setup), c.expected);
    EXPECT_EQ(fake.calls, c.calls);
    // A step may get less than the whole limit, never more.
    for (const auto limit : fake.limits) EXPECT_LE(limit, 250ms);
  }
}

TEST(EjectVolume, TheTimeLimitCoversEveryStep) {
  base::FakeClock clock;
  const auto mounts = platform::parse_mountinfo("30 27 8:17 / /media/u/S rw - vfat /dev/sdb1 rw\n");
  std::vector<std::chrono::milliseconds> limits;
  const EjectSetup setup{.run =
                             [&](const std::vector<std::string>&, std::chrono::milliseconds limit) -> Ran {
                               limits.push_back(limit);
                               // The fake clock moves by the full 400 ms, so no real time passes.
                               clock.advance(limit);  // the service used all its time and failed
                               return exited(1);
                             },
                         .mounts = mounts,
                         .limit = 400ms,
                         .clock = &clock};
  // Status 1 would normally lead on to umount, but no time is left, so the result is a timeout
  // after a single command.
  EXPECT_EQ(eject_volume("/media/u/S", setup), FailureReason{FailureCode::timeout});
  EXPECT_EQ(limits, std::vector<std::chrono::milliseconds>{400ms});
}

TEST(EjectVolume, TheRealLauncherStopsAHungProgramAndKeepsItsErrorText) {
  const CommandLauncher run = real_command_launcher();
  // Stopping a program at its limit is still an outcome, with timed_out set, not an error.
  const auto stopped = run({"sleep", "30"}, 100ms);
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(stopped->timed_out);
  // The text goes to the error stream, so finding it in output shows that this stream is captured.
  const auto failed = run({"sh", "-c", "echo 'target is busy' >&2; exit 32"}, 10s);
  ASSERT_TRUE(failed);
  EXPECT_FALSE(failed->timed_out);
  EXPECT_EQ(failed->status, 32);
  EXPECT_EQ(failed->output, "target is busy\n");
  // A program that does not exist takes the error branch instead of yielding a status.
  EXPECT_FALSE(run({"/no/such/program"}, 10s));
}

}  // namespace
}  // namespace quorin::ops
