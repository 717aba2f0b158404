#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/regex_set.h"

namespace quorin::base {

// Translates a wildcard pattern into an anchored regular expression: "*" is
// any run of characters, "?" exactly one character, a backslash takes the next
// character literally (a trailing backslash stands for itself), and every
// other character is literal. The whole name must match.
std::string wildcard_to_regex(std::string_view pattern);

// One matcher over several wildcard patterns: a name matches when any of them
// matches it. None when no pattern is usable.
std::optional<RegexSet> compile_name_patterns(std::span<const std::string> patterns, RegexSetOptions options = {});

}  // namespace quorin::base
