/*
 * Trims and screens setting texts by whole UTF-8 characters instead of bytes. Both public
 * functions step through decode_at; trimming from the end also needs previous_start to find where
 * the last character begins. Malformed bytes decode as U+FFFD, which is neither white space nor a
 * control, so they stop a trim and pass the control check.
 */
#include "store/settings/text_rules.h"

#include <cstdint>
#include <utility>

namespace quorin::store {
namespace {

bool is_white_space(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// Decodes the character starting at `pos` (which must begin a well-formed
// sequence to be recognised) and its length; a stray byte decodes as U+FFFD.
std::pair<char32_t, std::size_t> decode_at(std::string_view s, std::size_t pos) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    return {b0, 1};
  }
  // The count of leading one bits gives the length; a continuation byte (10xxxxxx) in first place
  // matches none of the patterns and gives 0.
  const std::size_t len = (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || pos + len > s.size()) {
    return {kReplacement, 1};
  }
  // Keeps the data bits of the lead byte: mask 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t c = b0 & (0x7F >> len);
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      return {kReplacement, 1};
    }
    c = (c << 6) | (b & 0x3F);
  }
  return {c, len};
}

// Start of the character that ends just before `end`.
std::size_t previous_start(std::string_view s, std::size_t end) {
  std::size_t pos = end - 1;
  while (pos > 0 && end - pos < 4 && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) {
    --pos;
  }
  return decode_at(s, pos).second == end - pos ? pos : end - 1;
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto [c, len] = decode_at(text, begin);
    if (!is_white_space(c)) {
      break;
    }
    begin += len;
  }
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t start = previous_start(text, end);
    if (!is_white_space(decode_at(text, start).first)) {
      break;
    }
    end = start;
  }
  return text.substr(begin, end - begin);
}

bool has_control_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, len] = decode_at(text, i);
    if (c < 32 || (c >= 127 && c <= 159)) {
      return true;
    }
    i += len;
  }
  return false;
}

}  // namespace quorin::store
