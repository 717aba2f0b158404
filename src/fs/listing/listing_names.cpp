/*
 * Joins the key stores of a listing into one and hands it, with the order and the ranks, to a
 * cache that the caller then owns.
 */
#include "fs/listing/listing_names.h"

#include <utility>

#include "base/pool_assist.h"
#include "base/worker_pool.h"

namespace quorin::fs {
namespace {

// From this many stores on, the stats pool's threads help join them.
constexpr std::size_t kJoinOnPoolFrom = 64;
constexpr std::size_t kJoinBlock = 16;
constexpr std::size_t kJoinHelpers = 7;

}  // namespace

NameKeyCache keys_in_listing_order(std::span<const SortKeyStore> keys, std::span<const std::uint32_t> order,
                                   std::vector<std::uint32_t> ranks) {
  // Passed to `joined` to run its parts: 64 of them make four blocks of 16.
  const auto run_parts = [](std::size_t count, const auto& work) {
    base::run_blocks(base::stats_pool(), kJoinHelpers, count, kJoinBlock, kJoinOnPoolFrom, work);
  };
  NameKeyCache cache;
  cache.adopt(SortKeyStore::joined(keys, run_parts), std::vector<std::uint32_t>(order.begin(), order.end()),
              std::move(ranks));
  return cache;
}

}  // namespace quorin::fs
