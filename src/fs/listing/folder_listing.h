#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/listing/hidden_rules.h"
#include "fs/listing/listing_names.h"
#include "fs/locations/io_error.h"
#include "fs/listing/listing_services.h"

namespace quorin::fs {

// What hide rules removed from a listing (real folders and This PC only).
struct ListingExtra {
  static constexpr std::size_t kMaxHiddenNames = 10;
  std::vector<std::string> hidden_names;  // the first ten, in listing order
  std::uint64_t hidden_count = 0;
  std::uint64_t rule_mask = 0;  // which folder-scoped rules apply to the folder
  bool operator==(const ListingExtra&) const = default;
};

// One item as the folder read gives it.
struct DirItem {
  int folder_fd = -1;           // the open folder
  std::string_view folder;      // its path
  std::string_view file_name;   // the item's name in it
  unsigned char type = 0;       // the folder read's type (DT_DIR, DT_LNK, ..., DT_UNKNOWN)
};

// Lists a folder on disk with the given hidden-item test, folders first.
// Only opening the folder can fail; items that cannot be read are skipped.
// `extra`, when given, receives the rule mask and what the rules removed.
// `names`, when given, receives the entries' names as a tab sorts by them;
// the entries are then ordered by those names' natural keys (the names'
// own bytes breaking ties) instead of the services' name order.
std::expected<std::vector<DirEntry>, IoError> list_folder_path(std::string_view folder, const HiddenRules& rules,
                                                               ListingExtra* extra,
                                                               const ListingServices& services,
                                                               ListingNames* names = nullptr);

// The same listing, with the items' metadata read on the stats pool's
// threads too once the folder has `parallel_from` items or more (the caller
// still waits for the whole listing).
std::expected<std::vector<DirEntry>, IoError> list_folder_path_split(std::string_view folder,
                                                                     const HiddenRules& rules, ListingExtra* extra,
                                                                     const ListingServices& services,
                                                                     std::size_t parallel_from,
                                                                     ListingNames* names = nullptr);

}  // namespace quorin::fs
