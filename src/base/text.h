#pragma once

#include <string>
#include <string_view>

namespace quorin::base {

// Trims Unicode white space (ASCII blanks and controls 9-13, U+0085, U+00A0,
// U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000) at both ends.
std::string_view trim(std::string_view text);

// Whether a code point is one of the white-space characters trim removes.
bool is_white_space(char32_t c);

// Lower-cases ASCII letters only; other bytes stay.
std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);

}  // namespace quorin::base
