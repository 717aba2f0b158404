#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>

#include "fs/archives/archive_listing.h"

namespace quorin::fs {

// What building and ordering entries needs from the text and sorting code.
struct ListingServices {
  // The type text of an entry: the folder label for folders, else the file
  // type label of the given path.
  std::function<std::string(std::string_view path, bool is_folder)> kind_text;
  // The order of names within folders and within files.
  std::function<std::weak_ordering(std::string_view a, std::string_view b)> name_order;
  // Appends a byte key whose byte order is `name_order`'s (equal keys for
  // equal names), so large listings sort by bytes; unset: `name_order` only.
  std::function<void(std::string_view name, std::string& out)> name_key{};
  // The members of an archive; archive_listing_ok when not set.
  ArchiveLister archive_members;
};

// The services the program lists with.
const ListingServices& default_listing_services();

}  // namespace quorin::fs
