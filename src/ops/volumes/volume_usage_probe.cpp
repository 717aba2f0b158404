/*
 * Fills the usage cache for volume roots without making the caller wait for the measuring. The
 * starter asks the cache which roots are missing, claims the running flag and hands those roots to
 * a new thread. That thread measures them, records the results, clears the flag and then wakes the
 * UI. The flag is shared by reference between both sides, so it must outlive the thread.
 */
#include "ops/volumes/volume_usage_probe.h"

#include <utility>

#include "base/named_thread.h"
#include "ops/jobs/ui_wake.h"

namespace quorin::ops {

VolumeProbeHooks real_volume_probe_hooks() {
  return VolumeProbeHooks{
      .measure = [](std::string_view root) { return fs::measure_volume_usage(root); },
      .start_thread = [](std::string name,
                         std::function<void()> body) { return base::spawn_detached(std::move(name), std::move(body)); },
      .wake = [] { wake_ui(); },
  };
}

void volume_usage_probe(const std::vector<std::string>& roots, std::atomic<bool>& running,
                        const VolumeProbeHooks& hooks) {
  std::vector<fs::MeasuredVolume> measured;
  measured.reserve(roots.size());
  // The cache's lock is never held while a volume is measured.
  for (const auto& root : roots) measured.emplace_back(root, hooks.measure(root));
  const bool changed = fs::record_volume_usages(measured);
  // Cleared after the results are recorded and before the wake, so a rebuild caused by the wake
  // finds the flag free and can start the next probe.
  running.store(false, std::memory_order_release);
  if (changed && hooks.wake) hooks.wake();
}

bool start_volume_usage_probe(const std::vector<std::string>& roots, std::atomic<bool>& running,
                              const VolumeProbeHooks& hooks) {
  std::vector<std::string> missing = fs::roots_without_usage(roots);
  // The exchange runs last, so a call with nothing missing leaves the flag alone, and of two
  // racing callers just the one that read false goes on.
  if (missing.empty() || running.exchange(true, std::memory_order_acq_rel)) return false;
  // The body owns its roots and a copy of the hooks, since the caller's arguments may be gone
  // while the thread still runs.
  auto body = [missing = std::move(missing), &running, hooks] { volume_usage_probe(missing, running, hooks); };
  if (hooks.start_thread("vol-usage", std::move(body))) return true;
  // No thread means no probe that would clear the flag: clear it here so a
  // later rebuild tries again.
  running.store(false, std::memory_order_release);
  return false;
}

std::atomic<bool>& volume_probe_running() {
  static std::atomic<bool> running{false};
  return running;
}

bool start_volume_usage_probe(const std::vector<std::string>& roots) {
  static const VolumeProbeHooks hooks = real_volume_probe_hooks();
  return start_volume_usage_probe(roots, volume_probe_running(), hooks);
}

}  // namespace quorin::ops
