#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/listing_services.h"
#include "fs/rows/sort_key_store.h"

namespace quorin::fs {

// How a listing keys its items' names for ordering them.
enum class NameKeying {
  none,             // no keys: the services' name order compares the names
  service_key,      // the services' `name_key` of the shown name
  lowered_natural,  // the natural key of the lower-cased name, which a tab keeps
};

// The keying a listing uses: the lower-cased names when the caller wants
// the names a tab sorts by, else the services' keys when they make any.
NameKeying name_keying_for(const ListingServices& services, bool tab_names);

// Adds an item's key to its block's `keys` (and, when keyed by lower-cased
// names, its lower-cased name to `lowered`), so slot i of a block is its
// item i's. An item the hide rules leave out keeps its slot with an empty
// key and an empty name.
void add_item_name_key(NameKeying keying, const ListingServices& services, std::string_view shown_name,
                       bool left_out, std::vector<std::string>& lowered, SortKeyStore& keys);

}  // namespace quorin::fs
