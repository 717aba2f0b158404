#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace quorin::base {

// Splits the items [0, count) into up to `threads` contiguous chunks of at
// least `min_chunk` items and runs `work(begin, end, chunk)` for each: the
// first chunk on the calling thread, the others on short-lived threads
// named `name`, and returns once all have ended. A chunk whose thread
// cannot be started runs on the calling thread. Chunks are numbered in
// item order, so results kept per chunk join back in order.
void split_work(std::size_t count, std::size_t threads, std::size_t min_chunk, const std::string& name,
                const std::function<void(std::size_t begin, std::size_t end, std::size_t chunk)>& work);

// How many chunks split_work makes for those figures.
std::size_t split_work_chunks(std::size_t count, std::size_t threads, std::size_t min_chunk);

}  // namespace quorin::base
