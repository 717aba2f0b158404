#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/extended_attributes.h"

namespace quorin::store {

// A tag another program left on a file: a name (not empty) and its colour
// number, 0 to 7 (0: none).
struct FinderTag {
  std::string name;
  std::uint8_t finder_color = 0;
  bool operator==(const FinderTag&) const = default;
};

// The attributes tags are read from: the property list of files copied from
// Apple systems (under its user name, and the name the HFS+ driver shows),
// and the comma-separated list of the desktop's own convention.
inline constexpr std::string_view kPlistTagAttribute = "user.com.apple.metadata:_kMDItemUserTags";
inline constexpr std::string_view kHfsPlistTagAttribute = "osx.com.apple.metadata:_kMDItemUserTags";
inline constexpr std::string_view kXdgTagAttribute = "user.xdg.tags";

// "name\ncolour", both trimmed; the colour is kept below 8 and is 0
// otherwise, also when it is missing or no number. None for an empty name.
std::optional<FinderTag> parse_finder_tag(std::string_view text);

// The tags a property-list attribute value holds: a binary list whose top
// object is an array of strings, or an XML list's <string> elements.
// Nothing for anything else.
std::vector<FinderTag> tags_of_plist_attribute(std::string_view value);

// The tags of a comma-separated list (names trimmed; empty ones and names
// spanning lines dropped).
std::vector<FinderTag> tags_of_xdg_attribute(std::string_view value);

// The tags of each path that has any, in input order: the property-list
// tags first, then the listed ones whose name is not already there. Large
// inputs are shared out on the general worker pool.
std::vector<std::pair<std::string, std::vector<FinderTag>>> read_finder_tags(
    const std::vector<std::string>& paths, const platform::AttributeReader& read = platform::read_extended_attribute);

}  // namespace quorin::store
