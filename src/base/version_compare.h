#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

namespace quorin::base {

using VersionTriple = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>;

// (major, minor, patch) of a version text: trimmed, one leading "v" dropped,
// cut at the first "-" or "+", split at "."; a missing or unreadable piece
// counts as 0.
VersionTriple parse_version(std::string_view text);

// Whether version a is newer than version b.
bool version_is_newer(std::string_view a, std::string_view b);

}  // namespace quorin::base
