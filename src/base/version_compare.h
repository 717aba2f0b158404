#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

namespace quorin::base {

using VersionTriple = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>;

// A version text as the program writes it after its own "v": trimmed, one
// leading "v" dropped ("v0.25.0" and " 0.25.0" are both "0.25.0").
std::string_view bare_version(std::string_view text);

// (major, minor, patch) of a version text: its bare version cut at the
// first "-" or "+", split at "."; a missing or unreadable piece counts as 0.
VersionTriple parse_version(std::string_view text);

// Whether version a is newer than version b.
bool version_is_newer(std::string_view a, std::string_view b);

}  // namespace quorin::base
