#pragma once

#include <cstddef>
#include <functional>

#include "base/worker_pool.h"

namespace quorin::base {

// Runs `work(begin, end)` over the items [0, count) in blocks of `block`,
// on the calling thread and on up to `helpers` jobs of `pool`, and returns
// when every item is done. The calling thread never runs the pool's other
// jobs and never waits for a helper that had not started by the time the
// items ran out, so a pool busy with long jobs only costs the help it
// would have given.
void run_with_pool_help(WorkerPool& pool, std::size_t helpers, std::size_t count, std::size_t block,
                        const std::function<void(std::size_t begin, std::size_t end)>& work);

// The same, except that fewer than `pool_from` items are worked through on
// the calling thread alone, block by block: waking helpers for them would
// cost more than the work.
void run_blocks(WorkerPool& pool, std::size_t helpers, std::size_t count, std::size_t block, std::size_t pool_from,
                const std::function<void(std::size_t begin, std::size_t end)>& work);

}  // namespace quorin::base
