/*
 * Supplies the program's shared listing services, built on the first call and kept until exit.
 */
#include "fs/listing/listing_services.h"

#include "fs/rows/natural_compare.h"
#include "fs/rows/type_texts.h"

namespace quorin::fs {

const ListingServices& default_listing_services() {
  // `name_order` and `name_key` must change together, since large listings sort by the keys' bytes
  // instead.
  static const ListingServices services{
      .kind_text = [](std::string_view path, bool is_folder) { return entry_kind_text(path, is_folder); },
      .name_order = [](std::string_view a, std::string_view b) -> std::weak_ordering { return natural_compare(a, b); },
      .name_key = [](std::string_view name, std::string& out) { append_natural_key(name, out); },
      .archive_members = archive_listing_ok,
  };
  return services;
}

}  // namespace quorin::fs
