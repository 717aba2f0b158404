#pragma once

#include <string>
#include <string_view>

namespace quorin::base {

// Big-endian UTF-16 code units as UTF-8 text. An odd last byte is ignored; a
// lone or reversed surrogate becomes U+FFFD (only that one unit is used up);
// U+0000 is kept like any other character. Never fails.
std::string decode_utf16_be(std::string_view bytes);

}  // namespace quorin::base
