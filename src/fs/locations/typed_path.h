#pragma once

#include <filesystem>
#include <string_view>

namespace quorin::fs {

// A path the user typed, made whole: "~" alone or before "/" is the home
// folder (when known); every "%NAME%" is the value of that environment
// variable when it is set and stays as typed when not (a "%" without a
// closing one stays too); what is not absolute then is joined to `base`.
// The result is not checked: it may name nothing.
std::filesystem::path expand_tilde(std::string_view typed, const std::filesystem::path& base);

// The last step of that: an expanded text beginning with "/" unchanged,
// anything else below `base`.
std::filesystem::path resolve_typed_path(std::string_view expanded, const std::filesystem::path& base);

}  // namespace quorin::fs
