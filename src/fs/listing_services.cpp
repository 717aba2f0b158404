#include "fs/listing_services.h"

#include "fs/natural_compare.h"

namespace quorin::fs {

const ListingServices& default_listing_services() {
  // Type texts come from the UI text tables; until those are in place
  // entries carry none.
  static const ListingServices services{
      .kind_text = [](std::string_view, bool) { return std::string(); },
      .name_order = [](std::string_view a, std::string_view b) -> std::weak_ordering { return natural_compare(a, b); },
  };
  return services;
}

}  // namespace quorin::fs
