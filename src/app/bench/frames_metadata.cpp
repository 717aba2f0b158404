/*
 * Gathers what the report says about the graphics adapter and the moment of the run. The version
 * without parameters fetches the process's adapter and the clock and hands them to the other,
 * which works from its arguments alone.
 */
#include "app/bench/frames_metadata.h"

#include <algorithm>
#include <chrono>

namespace quorin::app {

namespace {

std::string kind_name(gpu::DeviceType type) {
  switch (type) {
    case gpu::DeviceType::IntegratedGpu: return "integrated";
    case gpu::DeviceType::DiscreteGpu: return "discrete";
    case gpu::DeviceType::VirtualGpu: return "virtual";
    case gpu::DeviceType::Cpu: return "cpu";
    case gpu::DeviceType::Other: break;
  }
  // Reached for Other and for any value outside the enumerators.
  return "other";
}

}  // namespace

FramesMetadata frames_metadata(const std::optional<std::string>& adapter, std::span<const gpu::AdapterEntry> listed,
                               base::WallTime now) {
  FramesMetadata m;
  const auto since_epoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  if (since_epoch >= 0) m.unix_ms = since_epoch;
  m.gpu = adapter;
  if (adapter) {
    // The first entry of that name decides the kind; an adapter missing from the list is still
    // reported, without one.
    const auto entry = std::ranges::find(listed, *adapter, &gpu::AdapterEntry::name);
    if (entry != listed.end()) m.gpu_kind = kind_name(entry->type);
  }
  return m;
}

FramesMetadata frames_metadata() {
  const auto listed = gpu::enumerated_adapters();
  return frames_metadata(gpu::active_adapter_name(), listed, std::chrono::system_clock::now());
}

}  // namespace quorin::app
