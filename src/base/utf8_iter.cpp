/*
 * Converts between UTF-8 bytes and code points, one character per call. The decoder moves the
 * caller's position forward by at least one byte each time, so a loop over any input ends; the
 * position must be inside the text on entry.
 */
#include "base/utf8_iter.h"

#include <cstdint>

namespace quorin::base {

char32_t next_code_point(std::string_view s, std::size_t& pos) {
  const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t c = b(pos);
  if (c < 0x80) {
    ++pos;
    return c;
  }
  // Bytes 0x80 to 0xC1 get length 0: they are continuation bytes or leads that could only start an
  // overlong pair. That is why the overlong test below needs just lengths 3 and 4.
  std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
  if (len == 0 || c > 0xF4 || pos + len > s.size()) {
    ++pos;
    return U'\uFFFD';
  }
  // Keeps the lead's payload bits: E2 82 AC starts with 0x2, then grows to 0x82 and 0x20AC.
  char32_t cp = c & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    const std::uint8_t cc = b(pos + k);
    if ((cc & 0xC0) != 0x80) {
      ++pos;
      return U'\uFFFD';
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return U'\uFFFD';
  }
  pos += len;
  return cp;
}

void append_utf8(std::string& out, char32_t c) {
  // Surrogates and values past the last code point have no UTF-8 form.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace quorin::base
