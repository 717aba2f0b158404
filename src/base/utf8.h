#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorin::base {

// Whether the bytes form well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// The bytes as UTF-8 text: every maximal ill-formed subsequence becomes one
// U+FFFD, so well-formed text comes back unchanged.
std::string utf8_lossy(std::string_view bytes);

// The largest byte index not above `index` (nor above the text's length) at
// which a character begins: a cut there never splits a character.
std::size_t floor_to_char_boundary(std::string_view text, std::size_t index);

}  // namespace quorin::base
