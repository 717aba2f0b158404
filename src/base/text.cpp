/*
 * Trims Unicode white space from UTF-8 text and changes the case of ASCII letters. trim decodes
 * one code point at a time from the front, then steps back over whole code points from the end,
 * and returns a view into the caller's text, without copying. The case functions return new
 * strings and ignore the locale.
 */
#include "base/text.h"

#include <cstdint>

namespace quorin::base {

namespace {

bool is_space_code(std::uint32_t c) { return is_white_space(static_cast<char32_t>(c)); }

// Decodes the code point that starts at `i` (well-formed input assumed; a
// stray byte decodes as itself, which is never a space above 0x7F).
std::uint32_t decode_at(std::string_view s, std::size_t i, std::size_t& len) {
  const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t c = b(i);
  if (c < 0x80) { len = 1; return c; }
  std::size_t n = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
  // A stray continuation byte or a sequence cut off by the end of the text yields U+FFFD, which is
  // not white space, so trimming stops there.
  if (n == 1 || i + n > s.size()) { len = 1; return 0xFFFD; }
  // The mask strips the length bits from the lead byte. For E3 80 80, 0xE3 & 0x0F leaves 3, and
  // two shifts by 6 give U+3000.
  std::uint32_t cp = c & (0xFF >> (n + 1));
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (b(i + k) & 0x3F);
  len = n;
  return cp;
}

// Start of the code point that ends just before `end`.
std::size_t start_of_last(std::string_view s, std::size_t end) {
  // Needs end above 0, which trim's loop ensures. It steps back over at most three continuation
  // bytes, the longest tail a UTF-8 code point has.
  std::size_t i = end - 1;
  while (i > 0 && (static_cast<std::uint8_t>(s[i]) & 0xC0) == 0x80 && end - i < 4) --i;
  return i;
}

}  // namespace

bool is_white_space(char32_t c) {
  return (c >= 9 && c <= 13) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t len = 0;
    if (!is_space_code(decode_at(text, begin, len))) break;
    begin += len;
  }
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t start = start_of_last(text, end);
    std::size_t len = 0;
    // The decoded length must reach exactly to end; otherwise the tail is malformed and is kept.
    if (start + len > end || !is_space_code(decode_at(text, start, len)) || start + len != end) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string ascii_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace quorin::base
