#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorin::ops {

// The last component of an item's path; none for the root, an empty path
// or a path ending in "." or "..".
std::optional<std::string_view> item_file_name(std::string_view path);

// The folder that holds the item; none when the path has no folder part.
std::optional<std::string_view> item_parent(std::string_view path);

// A bare name ("%N", "%E") as a program reads it where it begins an
// argument: one that starts with "-" gets "./" in front so that it stays a
// name in the working folder and is never taken for an option.
std::string bare_name_argument(std::string_view name);

}  // namespace quorin::ops
