#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace quorin::fs {

// The order of names everywhere in the program: digit runs compare by value
// (file9 < file10), letters without regard to case, Chinese characters by
// their pinyin reading (after Latin letters), and the bytes decide last, so
// the order is total (File before file, a01 before a1).
std::strong_ordering natural_compare(std::string_view a, std::string_view b);

// Appends a byte string whose plain byte order (memcmp) is the order of
// `natural_compare`, so a sort can make it once per name and compare bytes.
void append_natural_key(std::string_view text, std::string& out);

}  // namespace quorin::fs
