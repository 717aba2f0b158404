#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/tags/tag_store.h"

namespace quorin::store {

// A path as the store keys it: components split at "/" only and compared
// exactly (names on Linux are case-sensitive bytes), so runs of "/", a
// trailing "/" and "." components are dropped. ".." stays: a link may make
// it mean something else than its text.
std::string normal_tag_path(std::string_view path);
bool is_normal_tag_path(std::string_view path);

// Appends the tag to what the path carries; false for an unknown tag or one
// the path already has.
bool add_tag_to_path(TagStore& store, std::string_view path, std::uint32_t id);
bool path_has_tag(const TagStore& store, std::string_view path, std::uint32_t id);
// Takes the tag off the path; false when the path did not carry it.
bool remove_tag_from_path(TagStore& store, std::string_view path, std::uint32_t id);
// Every path carrying the tag or a tag below it, in no particular order.
std::vector<std::string> paths_with_tag(const TagStore& store, std::uint32_t id);

// Re-keys the path and everything below it (component by component, so
// "/a/bc" is not below "/a/b") to the same place under `new_path`. A moved
// entry replaces what was kept for its new path. Whether any entry moved.
bool rekey_path_tags(TagStore& store, std::string_view old_path, std::string_view new_path);
// Gives the copy at `new_path` (and everything below it) the tags of the
// path and everything below it, added to what the copy carries already.
// Whether any tag was added.
bool copy_path_tags(TagStore& store, std::string_view old_path, std::string_view new_path);
// Drops the path and everything below it. Whether any entry went.
bool drop_path_tags(TagStore& store, std::string_view path);

// The tag dots of a row: the last three coloured tags the path carries, in
// attachment order.
struct TagColors {
  std::array<TagColor, 3> colors{};
  std::uint8_t count = 0;
  bool operator==(const TagColors&) const = default;
};
TagColors path_tag_colors(const TagStore& store, std::string_view path);

}  // namespace quorin::store
