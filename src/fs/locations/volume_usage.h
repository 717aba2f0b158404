#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorin::fs {

// The space figures of a mounted volume.
struct VolumeUsage {
  std::uint64_t free_bytes = 0;
  std::uint64_t total_bytes = 0;
  std::uint64_t available_bytes = 0;
  bool operator==(const VolumeUsage&) const = default;
};

// Measures a volume root (statvfs; may stall on a network volume, so never
// on the UI thread). None when the call fails, overflows or gives a zero
// total.
std::optional<VolumeUsage> measure_volume_usage(std::string_view root);

// The process-wide figures by root, as the last probe measured them: none
// for a root never probed or whose probe failed.
std::optional<VolumeUsage> cached_volume_usage(std::string_view root);
// Stores a probe's result for a root; true when it changed what was kept,
// which also bumps volume_usage_generation.
bool record_volume_usage(std::string_view root, std::optional<VolumeUsage> usage);
std::uint64_t volume_usage_generation();

}  // namespace quorin::fs
