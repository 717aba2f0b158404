#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
std::uint64_t volume_usage_generation();

// One probe's results, merged under one lock: true when any entry changed,
// which bumps volume_usage_generation once.
using MeasuredVolume = std::pair<std::string, std::optional<VolumeUsage>>;
bool record_volume_usages(const std::vector<MeasuredVolume>& measured);
// The roots, in order, that were never probed.
std::vector<std::string> roots_without_usage(const std::vector<std::string>& roots);

}  // namespace quorin::fs
