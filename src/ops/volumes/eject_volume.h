#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "fs/volumes/volume_device.h"
#include "platform/files/mounts.h"
#include "store/activity/activity_entry.h"

namespace quorin::ops {

// How a program run ended: its exit status (or 128 + the signal), whether it
// was stopped at the time limit, and what it wrote to its output and error.
struct CommandOutcome {
  int status = 0;
  bool timed_out = false;
  std::string output{};
};

// Runs an argument list (the program first, never through a shell) for at
// most `limit`; an error text when it could not be started.
using CommandLauncher = std::function<std::expected<CommandOutcome, std::string>(const std::vector<std::string>& argv,
                                                                                 std::chrono::milliseconds limit)>;
CommandLauncher real_command_launcher();

// An ejection is given up after this long.
inline constexpr std::chrono::milliseconds kEjectTimeLimit{30'000};
// The status reported for a program that could not be started at all.
inline constexpr int kCommandNotStarted = 127;

struct EjectSetup {
  CommandLauncher run{};
  std::vector<platform::MountEntry> mounts{};
  std::filesystem::path sysfs_root = fs::kSysfsRoot;
  std::chrono::milliseconds limit = kEjectTimeLimit;
  const base::Clock* clock = &base::system_clock();
};

// Unmounts the volume at `root` and powers its disk off: through the disk
// service (`udisksctl`) for a volume on a block device, else, or when the
// service cannot do it, with `umount`. None on success; otherwise why not:
// "/" or a root that is not mounted → gone, a busy volume → in use, past the
// time limit → timed out, any other failure → a system error with the
// program's exit status.
std::optional<store::FailureReason> eject_volume(std::string_view root, const EjectSetup& setup);

// Body of the eject thread: ejects with the real programs and records an
// "eject" activity entry under `name`, whose notice becomes the toast.
void eject_volume_worker(const std::string& root, const std::string& name);

// Starts the eject worker for a volume root on a thread of its own, so the
// UI keeps running while the disk is released; false when no thread could
// be started.
bool start_eject_volume(const std::string& root);

}  // namespace quorin::ops
