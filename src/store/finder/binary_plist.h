#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::store {

// A binary property list over borrowed bytes: enough of the format to read
// strings and arrays of strings. Every reader checks counts and positions
// for overflow and bounds first and never reads outside `bytes`.
struct BinaryPlist {
  std::string_view bytes;
  std::vector<std::uint64_t> offsets;  // one per object
  std::uint8_t ref_size = 0;           // bytes per object reference
  std::uint64_t top_object = 0;
};

// None unless the bytes are a property list of this form with a sound
// trailer and offset table.
std::optional<BinaryPlist> open_binary_plist(std::string_view bytes);

struct PlistObjectHeader {
  std::uint8_t type = 0;  // the marker's high four bits
  std::uint64_t count = 0;
  std::size_t position = 0;  // the object's first data byte
};
std::optional<PlistObjectHeader> plist_object_header(const BinaryPlist& plist, std::uint64_t index);

// `count` object references from `position` on.
std::optional<std::vector<std::uint64_t>> plist_refs(const BinaryPlist& plist, std::size_t position,
                                                    std::uint64_t count);

// An ASCII or UTF-16 string object as UTF-8 text; none for any other object.
std::optional<std::string> plist_string(const BinaryPlist& plist, std::uint64_t index);

// The strings of an array object in order, its other elements skipped; none
// when the object is no array.
std::optional<std::vector<std::string>> plist_string_array(const BinaryPlist& plist, std::uint64_t index);

}  // namespace quorin::store
