#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/cancel_token.h"
#include "base/channel.h"
#include "base/file_time.h"
#include "store/dirstats/dir_stats.h"

namespace quorin::fs {

// A folder's statistics for the tab that asked: partial while the walk
// runs, complete at its end.
struct DirStatsMessage {
  store::DirStats stats;
  std::uint64_t generation = 0;  // the asking tab's load generation
  std::size_t index = 0;         // the folder's entry in that tab
};
using DirStatsSender = base::ChannelPtr<DirStatsMessage>;

// One folder to walk for a tab.
struct DirStatsJob {
  DirStatsSender sender;
  std::string path;
  base::CancelToken cancel;                  // the tab's: set when it moved on
  std::shared_ptr<std::atomic<bool>> live;   // the tab's: wake once per flush for progress
  std::function<void()> wake;
  std::uint64_t generation = 0;
  std::size_t index = 0;
};

// The modification time of a path, following links; none when it cannot
// be read.
std::optional<base::FileTime> path_modified_time(const std::string& path);

// Walks the job's folder, sending progress and then the complete (or, when
// some folder inside failed to read, the incomplete) result; sends nothing
// once the job is cancelled.
void dir_stats_job(const DirStatsJob& job);

}  // namespace quorin::fs
