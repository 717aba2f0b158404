#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorin::text {

struct DecodedChar {
  char32_t cp;
  std::uint32_t size;  // bytes taken
};

// Decodes the character at `pos` (pos < text.size()). A byte that does not
// start a well-formed sequence reads as U+FFFD and takes one byte, so file
// names with stray bytes still shape and keep their byte ranges.
inline DecodedChar decode_utf8(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    return {b0, 1};
  }
  const auto cont = [&](std::size_t i) { return pos + i < text.size() && (byte(pos + i) & 0xC0) == 0x80; };
  constexpr DecodedChar bad{0xFFFD, 1};
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    return cont(1) ? DecodedChar{static_cast<char32_t>(((b0 & 0x1F) << 6) | (byte(pos + 1) & 0x3F)), 2} : bad;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (!cont(1) || !cont(2)) {
      return bad;
    }
    const char32_t cp = ((b0 & 0x0F) << 12) | ((byte(pos + 1) & 0x3F) << 6) | (byte(pos + 2) & 0x3F);
    return (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) ? bad : DecodedChar{cp, 3};
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) {
      return bad;
    }
    const char32_t cp = ((b0 & 0x07) << 18) | ((byte(pos + 1) & 0x3F) << 12) | ((byte(pos + 2) & 0x3F) << 6) |
                        (byte(pos + 3) & 0x3F);
    return (cp < 0x10000 || cp > 0x10FFFF) ? bad : DecodedChar{cp, 4};
  }
  return bad;
}

}  // namespace quorin::text
