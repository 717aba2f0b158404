#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "gpu/adapter_registry.h"
#include "platform/window/event_loop.h"

namespace quorin::app {

// The adapter a GPU switch moves the windows to: the first whose name
// contains the override name, else the first whose name contains the
// preferred name, else the best-ranked one (the first of equal rank).
// Names match with letter case. None when nothing was enumerated.
std::optional<gpu::AdapterEntry> gpu_switch_target(const std::vector<gpu::AdapterEntry>& adapters,
                                                   const std::optional<std::string>& override_name,
                                                   const std::optional<std::string>& preferred);

// Makes `adapter` the preferred adapter and, unless the target worked out
// from `enumerated` is the adapter in use, rebuilds every window on it: the
// shared renderers with their atlases and texture caches are dropped (the
// next frame builds them on the new device), and each window in turn gets a
// new window-system window, surface and device, keeping its UI state. A
// window that cannot move stays as it was, on its old adapter.
void switch_gpu(App& app, platform::EventLoop& loop, const std::optional<std::string>& adapter,
                const std::vector<gpu::AdapterEntry>& enumerated);

}  // namespace quorin::app
