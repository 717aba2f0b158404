#pragma once

#include <cstdint>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/listing/listing_services.h"

namespace quorin::fs {

// Every existing path that carries the tag or a tag below it, as entries
// (links followed), sorted. Paths that no longer exist are left out.
std::vector<DirEntry> list_tag_location(std::uint32_t tag_id, const ListingServices& services);

}  // namespace quorin::fs
