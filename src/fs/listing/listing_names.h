#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fs/listing/icon_key_set.h"
#include "fs/rows/name_key_cache.h"
#include "fs/rows/sort_key_store.h"

namespace quorin::fs {

// A listing's names as a tab sorts by them, made on the listing's threads:
// each entry's lower-cased name, and the natural keys of those names with
// their places in the names' order, so the tab showing the listing sorts
// without making either again; and the distinct icon keys of the entries,
// so the tab does not walk them for those either. Empty when the listing
// did not make them.
struct ListingNames {
  std::vector<std::string> lowered;  // one per entry, in the entries' order
  NameKeyCache keys;                 // slot i holds the key of lowered[i]
  IconKeySet icon_keys;              // every entry's icon key

  // Whether these are the names of `entry_count` entries.
  bool fit(std::size_t entry_count) const {
    return !lowered.empty() && lowered.size() == entry_count && keys.name_count() == entry_count &&
           keys.ranks().size() == entry_count;
  }
};

// The key cache of a listing in its final order: `keys` joined one after
// another hold item i's key in slot i (every store but the last is full),
// `order[p]` is the item shown at place p, and `ranks[p]` its name's place
// among all names. No key is copied by place: place p keeps the slot of
// item `order[p]`.
// Many stores are joined with the stats pool's help.
NameKeyCache keys_in_listing_order(std::span<const SortKeyStore> keys, std::span<const std::uint32_t> order,
                                   std::vector<std::uint32_t> ranks);

}  // namespace quorin::fs
