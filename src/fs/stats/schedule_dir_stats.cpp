/*
 * Turns chosen entries of a tab into folder walks that run on worker pools. Indices past the
 * entries and entries that are not real folders are skipped silently, so fewer jobs than indices
 * may start.
 */
#include "fs/stats/schedule_dir_stats.h"

#include "fs/stats/stats_pools.h"

namespace quorin::fs {

void schedule_dir_stats(const FileTab& tab, std::span<const std::size_t> indices, const DirStatsSender& sender,
                        const std::function<void()>& wake, bool stats_pool_only) {
  for (const std::size_t index : indices) {
    if (index >= tab.entries.size() || !is_real_folder_entry(tab.entries[index])) continue;
    const std::string& path = tab.entries[index].path;
    base::WorkerPool& pool = stats_pool_only ? base::stats_pool() : stats_pool_for(stats_pool_choice(path));
    DirStatsJob job{.sender = sender,
                    .path = path,
                    .cancel = tab.cancel_flag,
                    .live = tab.live_flag,
                    .wake = wake,
                    .generation = tab.load_generation,
                    .index = index};
    // The job owns its path and holds no reference to the tab, whose entries may change while it
    // waits or runs.
    pool.spawn([job = std::move(job)] { dir_stats_job(job); });
  }
}

}  // namespace quorin::fs
