#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/locations/volume_usage.h"

namespace quorin::ops {

// Measures one volume root; the real one calls statvfs and may stall on a
// network or sleeping volume.
using VolumeMeasure = std::function<std::optional<fs::VolumeUsage>(std::string_view root)>;
// Starts `body` on its own thread named as given; false when no thread
// could be started.
using ThreadStarter = std::function<bool(std::string name, std::function<void()> body)>;

// What a probe needs from the program; the defaults are the real ones.
struct VolumeProbeHooks {
  VolumeMeasure measure;
  ThreadStarter start_thread;
  std::function<void()> wake;
};
VolumeProbeHooks real_volume_probe_hooks();

// Body of the "vol-usage" thread: measures every root, then merges all
// results into the process-wide usage cache at once; clears `running`; when
// the cache changed, wakes the UI so it rebuilds its Storage rows.
void volume_usage_probe(const std::vector<std::string>& roots, std::atomic<bool>& running,
                        const VolumeProbeHooks& hooks);

// Starts a probe of the roots not in the cache unless one is running: at
// most one probe runs at a time, and a root is probed once per process
// (the rebuild after a running probe ends picks up roots it did not cover).
// True when a probe was started.
bool start_volume_usage_probe(const std::vector<std::string>& roots, std::atomic<bool>& running,
                              const VolumeProbeHooks& hooks);

// The process-wide flag and the real hooks.
std::atomic<bool>& volume_probe_running();
bool start_volume_usage_probe(const std::vector<std::string>& roots);

}  // namespace quorin::ops
