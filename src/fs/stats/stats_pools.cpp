/*
 * Decides which worker pool a folder's walk runs on, so that walks on one slow volume share a few
 * threads and do not occupy the common pool. A choice pairs a volume key with a thread count;
 * stats_pool_for turns the key into a pool from a process-wide map, creating it when absent.
 */
#include "fs/stats/stats_pools.h"

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "base/fatal.h"

namespace quorin::fs {

namespace {

struct SlowPools {
  std::shared_mutex mutex;
  std::map<std::string, std::unique_ptr<base::WorkerPool>, std::less<>> pools;
};

// Kept for the process's life: walks may still run while statics go away.
SlowPools& slow_pools() {
  static SlowPools* pools = new SlowPools;
  return *pools;
}

}  // namespace

StatsPoolChoice stats_pool_choice(std::string_view path, VolumeKind kind,
                                  std::span<const platform::MountEntry> mounts) {
  std::size_t threads = 0;
  if (kind == VolumeKind::SlowLocal || kind == VolumeKind::SlowerLocal) threads = 1;
  if (kind == VolumeKind::Network) threads = 2;
  if (threads == 0) return {};
  std::optional<std::string> key = volume_key(path);
  if (!key) {
    if (const platform::MountEntry* mount = mount_of(path, mounts)) key = mount->mount_point;
  }
  if (!key) return {};
  return StatsPoolChoice{.volume = std::move(key), .threads = threads};
}

StatsPoolChoice stats_pool_choice(std::string_view path) {
  const VolumeKind kind = volume_kind_cached(path);
  // The kind is tested first so that the mount table is fetched only for volumes that may need a
  // pool of their own.
  if (kind != VolumeKind::SlowLocal && kind != VolumeKind::SlowerLocal && kind != VolumeKind::Network) return {};
  const auto mounts = platform::current_mount_table();
  return mounts ? stats_pool_choice(path, kind, *mounts) : stats_pool_choice(path, kind, {});
}

base::WorkerPool& stats_pool_for(const StatsPoolChoice& choice) {
  if (!choice.volume) return base::stats_pool();
  SlowPools& slow = slow_pools();
  {
    std::shared_lock lock(slow.mutex);
    if (const auto it = slow.pools.find(*choice.volume); it != slow.pools.end()) return *it->second;
  }
  std::unique_lock lock(slow.mutex);
  // Another thread may have added the pool between the two locks, hence the second lookup. The
  // thread count matters only to the choice that creates the pool; later ones with the same key
  // share it as it is.
  auto it = slow.pools.find(*choice.volume);
  if (it == slow.pools.end()) {
    auto pool = base::WorkerPool::create("quorin-stats-slow-", choice.threads);
    if (!pool) base::fatal("slow stats thread pool");
    it = slow.pools.emplace(*choice.volume, std::move(*pool)).first;
  }
  // The reference outlives the lock because pools are never erased from the map.
  return *it->second;
}

}  // namespace quorin::fs
