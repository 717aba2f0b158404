/*
 * Measures the space on volumes and shares the figures through a process-wide cache. A probe asks
 * roots_without_usage what is new, measures without holding the lock, and hands the batch to
 * record_volume_usages. Readers take figures from the cache and can compare generations to learn
 * whether anything changed.
 */
#include "fs/locations/volume_usage.h"

#include <sys/statvfs.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace quorin::fs {
namespace {

struct UsageCache {
  std::mutex mutex;
  // An entry holding none is a failed probe; a missing entry is a root never probed.
  // roots_without_usage reports only the latter.
  std::map<std::string, std::optional<VolumeUsage>, std::less<>> by_root;
  std::atomic<std::uint64_t> generation{0};
};

UsageCache& usage_cache() {
  static UsageCache cache;
  return cache;
}

}  // namespace

std::optional<VolumeUsage> measure_volume_usage(std::string_view root) {
  const std::string path(root);
  // c_str() would end at the NUL, and a different, shorter path would be measured.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  struct statvfs st {};
  if (::statvfs(path.c_str(), &st) != 0) return std::nullopt;
  std::uint64_t total = 0;
  std::uint64_t available = 0;
  // Block counts are in units of f_frsize: 1000 blocks of 4096 bytes make 4096000 bytes.
  if (__builtin_mul_overflow(std::uint64_t{st.f_blocks}, std::uint64_t{st.f_frsize}, &total) ||
      __builtin_mul_overflow(std::uint64_t{st.f_bavail}, std::uint64_t{st.f_frsize}, &available) || total == 0) {
    return std::nullopt;
  }
  return VolumeUsage{.free_bytes = available, .total_bytes = total, .available_bytes = available};
}

std::optional<VolumeUsage> cached_volume_usage(std::string_view root) {
  UsageCache& cache = usage_cache();
  std::lock_guard lock(cache.mutex);
  const auto it = cache.by_root.find(root);
  return it == cache.by_root.end() ? std::nullopt : it->second;
}

bool record_volume_usages(const std::vector<MeasuredVolume>& measured) {
  UsageCache& cache = usage_cache();
  std::lock_guard lock(cache.mutex);
  bool changed = false;
  for (const auto& [root, usage] : measured) {
    const auto it = cache.by_root.find(root);
    // An equal result, including a repeated failure, leaves the generation as it was.
    if (it != cache.by_root.end() && it->second == usage) continue;
    cache.by_root.insert_or_assign(root, usage);
    changed = true;
  }
  // Raised after the entries are written and still under the lock; the release pairs with the
  // acquire load in volume_usage_generation.
  if (changed) cache.generation.fetch_add(1, std::memory_order_release);
  return changed;
}

std::vector<std::string> roots_without_usage(const std::vector<std::string>& roots) {
  UsageCache& cache = usage_cache();
  std::lock_guard lock(cache.mutex);
  std::vector<std::string> missing;
  for (const auto& root : roots) {
    if (!cache.by_root.contains(root)) missing.push_back(root);
  }
  return missing;
}

std::uint64_t volume_usage_generation() { return usage_cache().generation.load(std::memory_order_acquire); }

}  // namespace quorin::fs
