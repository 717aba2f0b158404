#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace quorin::platform {

// Metadata other programs leave on files is never worth more than this per
// attribute: a larger value is not read at all.
inline constexpr std::size_t kMaxAttributeBytes = std::size_t{1} << 20;

// The value of the extended attribute `name` of `path`, links followed, in
// two calls (its size, then its bytes). None when the file has no such
// attribute, its file system keeps none, the value is empty, larger than
// kMaxAttributeBytes or changed size between the two calls.
std::optional<std::string> read_extended_attribute(const std::string& path, const std::string& name);

// How readers of file metadata get at attributes: the system's
// read_extended_attribute, or a table in tests.
using AttributeReader = std::function<std::optional<std::string>(const std::string& path, const std::string& name)>;

}  // namespace quorin::platform
