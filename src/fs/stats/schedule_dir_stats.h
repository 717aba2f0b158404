#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "fs/stats/dir_stats_job.h"
#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// Starts one walk per ordinary folder among the tab's entries at `indices`,
// each on the pool its volume calls for (or, with `stats_pool_only`, on the
// stats pool), carrying the tab's flags and load generation.
void schedule_dir_stats(const FileTab& tab, std::span<const std::size_t> indices, const DirStatsSender& sender,
                        const std::function<void()>& wake, bool stats_pool_only);

}  // namespace quorin::fs
