#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/rows/name_key_cache.h"
#include "fs/tabs/view_enums.h"

namespace quorin::fs {

// The order of two entries under a tab's sort settings. `name_a`/`name_b`
// are the entries' lower-cased names. The folder placement is never
// reversed by a descending order; everything else is.
std::strong_ordering compare_dir_entries(const DirEntry& a, const DirEntry& b, std::string_view name_a,
                                         std::string_view name_b, SortKey key, bool ascending,
                                         FolderPlacement placement);

// Sorts entry indices in place, stably, by `compare_dir_entries`.
void sort_entry_indices(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names, SortKey key,
                        bool ascending, FolderPlacement placement, std::vector<std::size_t>& indices);

// The same, with the names' keys taken from (and added to) a listing's cache.
void sort_entry_indices(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names,
                        NameKeyCache& name_keys, SortKey key, bool ascending, FolderPlacement placement,
                        std::vector<std::size_t>& indices);

}  // namespace quorin::fs
