#pragma once

#include <string>
#include <string_view>

namespace quorin::base {

// Whether the bytes form well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// The bytes as UTF-8 text: every maximal ill-formed subsequence becomes one
// U+FFFD, so well-formed text comes back unchanged.
std::string utf8_lossy(std::string_view bytes);

}  // namespace quorin::base
