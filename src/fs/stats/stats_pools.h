#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/worker_pool.h"
#include "fs/locations/volume_kind.h"
#include "platform/files/mounts.h"

namespace quorin::fs {

// Where a folder's walk runs: on the process-wide stats pool (no key), or
// on the slow pool of the folder's volume with that many threads.
struct StatsPoolChoice {
  std::optional<std::string> volume;
  std::size_t threads = 0;
  bool operator==(const StatsPoolChoice&) const = default;
};

// Slow local volumes (kinds 1 and 2) get one thread, network volumes two;
// everything else, and a folder whose volume has no key, the stats pool.
// A volume's key is its drive or share key, else on Linux the mount point
// of the mount holding it.
StatsPoolChoice stats_pool_choice(std::string_view path, VolumeKind kind,
                                  std::span<const platform::MountEntry> mounts);
StatsPoolChoice stats_pool_choice(std::string_view path);

// The pool for a choice: the stats pool, or the volume's slow pool, made on
// first use ("quorin-stats-slow-" threads) and kept for the process's life.
base::WorkerPool& stats_pool_for(const StatsPoolChoice& choice);

}  // namespace quorin::fs
