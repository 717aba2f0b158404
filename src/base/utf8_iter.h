#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorin::base {

// Decodes the code point at `pos` and advances `pos` past it. A malformed
// sequence decodes as U+FFFD and advances one byte.
char32_t next_code_point(std::string_view text, std::size_t& pos);

// Appends one code point as UTF-8; a surrogate or a value past U+10FFFF as
// U+FFFD.
void append_utf8(std::string& out, char32_t c);

}  // namespace quorin::base
