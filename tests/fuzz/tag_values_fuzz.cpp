#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "fuzz/fuzz_entry.h"
#include "store/finder/finder_tags.h"

namespace {

// A tag taken from a file's attributes becomes a line of tags.ini: a name,
// one line of valid text, and a colour below 8.
bool tags_hold(const std::vector<quorin::store::FinderTag>& tags) {
  for (const quorin::store::FinderTag& tag : tags) {
    if (tag.name.empty() || tag.finder_color >= 8 || !quorin::base::is_valid_utf8(tag.name)) return false;
    if (tag.name.find('\n') != std::string::npos) return false;
  }
  return true;
}

}  // namespace

// The text forms of a tag attribute: the desktop's comma-separated list, an
// XML property list and one "name\ncolour" string.
QUORIN_FUZZ_HARNESS(tag_values) {
  using namespace quorin::store;
  if (!tags_hold(tags_of_xdg_attribute(input)) || !tags_hold(tags_of_plist_attribute(input))) return false;
  if (const auto tag = parse_finder_tag(input); tag && quorin::base::is_valid_utf8(input)) return tags_hold({*tag});
  return true;
}
