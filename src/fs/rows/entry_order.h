#pragma once

#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/listing/listing_services.h"

namespace quorin::fs {

// The order every listing returns: folders first, then by name; stable, so
// equal names keep the order they came in.
void sort_folders_first(std::vector<DirEntry>& entries, const ListingServices& services);

}  // namespace quorin::fs
