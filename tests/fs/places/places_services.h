#pragma once

#include <string>
#include <string_view>

#include "fs/listing/listing_services.h"

namespace quorin::fs {

// Plain byte order and a type text that names the path it was asked for,
// so tests see which name a row's type came from.
inline ListingServices places_test_services(ArchiveLister archives = {}) {
  return ListingServices{
      .kind_text = [](std::string_view path, bool is_folder) {
        return is_folder ? std::string("Folder") : "type of " + std::string(path);
      },
      .name_order = [](std::string_view a, std::string_view b) -> std::weak_ordering { return a <=> b; },
      .archive_members = std::move(archives),
  };
}

}  // namespace quorin::fs
