#include "fs/listing_services.h"

namespace quorin::fs {

const ListingServices& default_listing_services() {
  // Type texts come from the UI text tables and names are ordered naturally
  // once those are in place; until then entries carry no type text and
  // names compare by their bytes.
  static const ListingServices services{
      .kind_text = [](std::string_view, bool) { return std::string(); },
      .name_order = [](std::string_view a, std::string_view b) -> std::weak_ordering { return a <=> b; },
  };
  return services;
}

}  // namespace quorin::fs
