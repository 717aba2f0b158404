/*
 * Picks a listing's keying and adds one item's key under it, where a tab's wish for lower-cased
 * names wins over the services' own keys.
 */
#include "fs/listing/item_name_key.h"

#include "fs/rows/natural_compare.h"
#include "fs/rows/unicode_lower.h"

namespace quorin::fs {

NameKeying name_keying_for(const ListingServices& services, bool tab_names) {
  if (tab_names) return NameKeying::lowered_natural;
  return services.name_key ? NameKeying::service_key : NameKeying::none;
}

void add_item_name_key(NameKeying keying, const ListingServices& services, std::string_view shown_name,
                       bool left_out, std::vector<std::string>& lowered, SortKeyStore& keys) {
  switch (keying) {
    case NameKeying::none:
      return;
    case NameKeying::service_key:
      if (left_out) {
        // A skipped slot would shift the keys of all later items in the block.
        keys.add(std::string_view(), SortKeyStore::copy_key);
      } else {
        keys.add(shown_name, services.name_key);
      }
      return;
    case NameKeying::lowered_natural:
      if (left_out) {
        lowered.emplace_back();
        keys.add(std::string_view(), SortKeyStore::copy_key);
      } else {
        lowered.push_back(unicode_lower(shown_name));
        // The key is made from the lower-cased copy just stored, so key and stored name agree.
        keys.add(lowered.back(), append_natural_key);
      }
      return;
  }
}

}  // namespace quorin::fs
