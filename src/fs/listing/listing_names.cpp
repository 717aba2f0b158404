#include "fs/listing/listing_names.h"

#include <utility>

namespace quorin::fs {

NameKeyCache keys_in_listing_order(std::span<const SortKeyStore> keys, std::span<const std::uint32_t> order,
                                   std::vector<std::uint32_t> ranks) {
  NameKeyCache cache;
  cache.adopt(SortKeyStore::joined(keys), std::vector<std::uint32_t>(order.begin(), order.end()), std::move(ranks));
  return cache;
}

}  // namespace quorin::fs
