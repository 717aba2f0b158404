/*
 * Divides a range of items into near-equal contiguous chunks and runs them in parallel.
 * split_work_chunks picks the number of chunks, and split_work derives each chunk's bounds from
 * it. Threads for the later chunks start first, then the calling thread does chunk 0 and any chunk
 * that got no thread, and finally joins the rest.
 */
#include "base/split_work.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "base/named_thread.h"

namespace quorin::base {

std::size_t split_work_chunks(std::size_t count, std::size_t threads, std::size_t min_chunk) {
  if (count == 0) return 0;
  // Rounding down keeps chunks from falling below min_chunk: 10 items with a minimum of 3 make 3
  // chunks. Fewer items than the minimum still make one.
  const std::size_t by_size = std::max<std::size_t>(1, count / std::max<std::size_t>(1, min_chunk));
  return std::clamp<std::size_t>(by_size, 1, std::max<std::size_t>(1, threads));
}

void split_work(std::size_t count, std::size_t threads, std::size_t min_chunk, const std::string& name,
                const std::function<void(std::size_t begin, std::size_t end, std::size_t chunk)>& work) {
  const std::size_t chunks = split_work_chunks(count, threads, min_chunk);
  // Neighbouring chunks share a bound, so no item is lost or done twice: 10 items in 3 chunks give
  // 0-3, 3-6 and 6-10.
  const auto bounds = [&](std::size_t chunk) { return std::pair{count * chunk / chunks, count * (chunk + 1) / chunks}; };
  std::vector<std::thread> started;
  std::vector<std::size_t> inline_chunks;
  for (std::size_t chunk = 1; chunk < chunks; ++chunk) {
    const auto [begin, end] = bounds(chunk);
    auto thread = spawn_named(name, [&work, begin, end, chunk] { work(begin, end, chunk); });
    if (thread) {
      started.push_back(std::move(*thread));
    } else {
      inline_chunks.push_back(chunk);
    }
  }
  if (chunks > 0) {
    const auto [begin, end] = bounds(0);
    work(begin, end, 0);
  }
  for (const std::size_t chunk : inline_chunks) {
    const auto [begin, end] = bounds(chunk);
    work(begin, end, chunk);
  }
  // The threads hold a reference to the caller's work function, so they must end before this
  // returns.
  for (std::thread& t : started) t.join();
}

}  // namespace quorin::base
