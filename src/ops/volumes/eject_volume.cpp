#include "ops/volumes/eject_volume.h"

#include <algorithm>
#include <cctype>

#include "base/named_thread.h"
#include "fs/locations/volume_roots.h"
#include "ops/jobs/record_activity.h"
#include "platform/process/process.h"

namespace quorin::ops {
namespace {

using store::FailureCode;
using store::FailureReason;

bool says_busy(std::string_view output) {
  // The disk service names its error "...UDisks2.Error.DeviceBusy"; umount
  // says "target is busy".
  std::string lower(output);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("busy") != std::string::npos;
}

class Deadline {
 public:
  Deadline(const base::Clock& clock, std::chrono::milliseconds limit) : clock_(clock), end_(clock.now() + limit) {}
  std::chrono::milliseconds left() const {
    return std::max(std::chrono::milliseconds{0},
                    std::chrono::duration_cast<std::chrono::milliseconds>(end_ - clock_.now()));
  }

 private:
  const base::Clock& clock_;
  base::SteadyTime end_;
};

FailureReason failure(FailureCode code, std::int32_t os_error = 0) { return FailureReason{code, os_error}; }

// The outcome of the last word on the volume, `umount` or the service.
std::optional<FailureReason> judge(const std::expected<CommandOutcome, std::string>& ran) {
  if (!ran) return failure(FailureCode::os, kCommandNotStarted);
  if (ran->timed_out) return failure(FailureCode::timeout);
  if (ran->status == 0) return std::nullopt;
  if (says_busy(ran->output)) return failure(FailureCode::inuse);
  return failure(FailureCode::os, ran->status);
}

}  // namespace

CommandLauncher real_command_launcher() {
  return [](const std::vector<std::string>& argv,
            std::chrono::milliseconds limit) -> std::expected<CommandOutcome, std::string> {
    if (argv.empty()) return std::unexpected(std::string("no program"));
    platform::ProcessLaunch launch{.program = argv.front(), .args = {argv.begin() + 1, argv.end()}};
    launch.errors_to_output = true;
    auto ran = platform::run_process_output(launch, limit);
    if (!ran) return std::unexpected(ran.error());
    return CommandOutcome{.status = ran->status, .timed_out = ran->stopped, .output = std::move(ran->output)};
  };
}

std::optional<FailureReason> eject_volume(std::string_view root, const EjectSetup& setup) {
  // The system's own root is never ejected, and only a folder that is
  // mounted now goes to the programs (always an absolute path, so it
  // cannot read as an option).
  if (root == "/" || !root.starts_with('/')) return failure(FailureCode::gone);
  const auto mount = fs::mount_of_root(setup.mounts, root);
  if (!mount) return failure(FailureCode::gone);
  const Deadline deadline(*setup.clock, setup.limit);

  if (mount->source.starts_with("/dev/")) {
    const auto unmounted = setup.run({"udisksctl", "unmount", "-b", mount->source}, deadline.left());
    if (unmounted && unmounted->status == 0 && !unmounted->timed_out) {
      // Unmounted is safe to unplug; a disk that cannot be powered off (a
      // loop device, a card reader) is still ejected.
      const std::string disk = fs::whole_disk_node(mount->device, setup.sysfs_root).value_or(mount->source);
      (void)setup.run({"udisksctl", "power-off", "-b", disk}, deadline.left());
      return std::nullopt;
    }
    if (unmounted && (unmounted->timed_out || says_busy(unmounted->output))) return judge(unmounted);
    // No disk service, or it refused: the plain unmount may still be allowed.
  }
  if (deadline.left().count() == 0) return failure(FailureCode::timeout);
  return judge(setup.run({"umount", std::string(root)}, deadline.left()));
}

void eject_volume_worker(const std::string& root, const std::string& name) {
  const auto mounts = platform::current_mount_table();
  EjectSetup setup{.run = real_command_launcher(), .mounts = mounts ? *mounts : std::vector<platform::MountEntry>{}};
  const auto reason = eject_volume(root, setup);
  ActivityPayload payload;
  payload.names = {name};
  payload.detail = name;
  payload.reason = reason;
  if (reason) {
    record_activity(store::ActivityKind::eject, 0, 1, std::move(payload));
  } else {
    record_activity(store::ActivityKind::eject, 1, 0, std::move(payload));
  }
}

bool start_eject_volume(const std::string& root) {
  return base::spawn_unnamed_detached(
             [root, name = fs::volume_display_name(root)] { eject_volume_worker(root, name); })
      .has_value();
}

}  // namespace quorin::ops
