#include "fs/listing/listing_names.h"

#include <utility>

namespace quorin::fs {

NameKeyCache keys_in_listing_order(std::span<const SortKeyStore> keys, std::size_t keys_per_store,
                                   std::span<const std::uint32_t> order, std::size_t folder_count) {
  const auto made_key = [&](std::uint32_t item) {
    return keys[item / keys_per_store].key(static_cast<std::uint32_t>(item % keys_per_store));
  };
  std::size_t bytes = 0;
  for (const SortKeyStore& store : keys) bytes += store.byte_count();
  SortKeyStore placed;
  placed.reserve(order.size(), bytes);
  for (const std::uint32_t item : order) placed.add(made_key(item), SortKeyStore::copy_key);

  // The folders and the files are each in the keys' order already: merging
  // the two runs gives every name's place among all names.
  const auto compare = [&](std::size_t a, std::size_t b) {
    const std::uint64_t pa = placed.prefix(static_cast<std::uint32_t>(a));
    const std::uint64_t pb = placed.prefix(static_cast<std::uint32_t>(b));
    if (pa != pb) return pa < pb ? -1 : 1;
    return placed.key(static_cast<std::uint32_t>(a)).compare(placed.key(static_cast<std::uint32_t>(b)));
  };
  const std::size_t count = order.size();
  std::vector<std::uint32_t> ranks(count);
  std::size_t folder = 0;
  std::size_t file = folder_count;
  std::size_t previous = 0;
  for (std::size_t merged = 0; merged < count; ++merged) {
    // On equal keys the earlier place goes first: a folder before a file.
    const bool take_folder = file >= count || (folder < folder_count && compare(folder, file) <= 0);
    const std::size_t place = take_folder ? folder++ : file++;
    const bool same = merged > 0 && compare(previous, place) == 0;
    ranks[place] = same ? ranks[previous] : static_cast<std::uint32_t>(merged);
    previous = place;
  }
  NameKeyCache cache;
  cache.adopt(std::move(placed), std::move(ranks));
  return cache;
}

}  // namespace quorin::fs
