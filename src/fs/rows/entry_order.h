#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/listing/listing_services.h"
#include "fs/rows/sort_key_store.h"

namespace quorin::fs {

// The order every listing returns: folders first, then by name; stable, so
// equal names keep the order they came in.
void sort_folders_first(std::vector<DirEntry>& entries, const ListingServices& services);

// The same order as positions: `entry_at(i)` reads entry i of `count`, so
// entries kept in several buffers can be ordered before they are moved.
// `made_keys`, when given, holds the `name_key` of entry i in slot i.
std::vector<std::uint32_t> folders_first_order(std::size_t count,
                                               const std::function<const DirEntry&(std::size_t)>& entry_at,
                                               const ListingServices& services,
                                               const SortKeyStore* made_keys = nullptr);

// The same order from each entry's folder flag and shown name alone, so a
// listing can order its items before making their entries. `made_keys`,
// when not empty, holds the key of entry i in slot i % `keys_per_store` of
// store i / `keys_per_store` (the `name_key` of its name, or any key whose
// byte order is the order wanted) and the order follows them; equal keys
// go by the names' bytes. From `parallel_from` entries on, the stats
// pool's threads help sort. `name_ranks`, when given and the order went by
// keys, gets each place's name's place among all names by key (equal keys
// share the first one's); it is left as it is when the order did not.
// `only`, when given, holds the entries to order (ascending), the others
// left out.
std::vector<std::uint32_t> folders_first_order(std::size_t count, const std::function<bool(std::size_t)>& is_folder_at,
                                               const std::function<std::string_view(std::size_t)>& name_at,
                                               const ListingServices& services,
                                               std::span<const SortKeyStore> made_keys, std::size_t keys_per_store,
                                               std::size_t parallel_from,
                                               std::vector<std::uint32_t>* name_ranks = nullptr,
                                               const std::vector<std::uint32_t>* only = nullptr);

}  // namespace quorin::fs
