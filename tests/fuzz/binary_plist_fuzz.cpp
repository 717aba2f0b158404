#include "base/utf8.h"
#include "fuzz/fuzz_entry.h"
#include "store/finder/binary_plist.h"
#include "store/finder/finder_tags.h"

// Whatever the bytes, the reader stays inside them (the sanitizers watch),
// every string it gives is valid text and every tag has a name and a colour
// below 8.
QUORIN_FUZZ_HARNESS(binary_plist) {
  using namespace quorin::store;
  if (const auto plist = open_binary_plist(input)) {
    if (plist->top_object >= plist->offsets.size()) return false;
    for (std::uint64_t i = 0; i < plist->offsets.size() && i < 64; ++i) {
      if (const auto text = plist_string(*plist, i); text && !quorin::base::is_valid_utf8(*text)) return false;
      (void)plist_string_array(*plist, i);
    }
  }
  for (const FinderTag& tag : tags_of_plist_attribute(input)) {
    if (tag.name.empty() || tag.finder_color >= 8 || !quorin::base::is_valid_utf8(tag.name)) return false;
  }
  return true;
}
