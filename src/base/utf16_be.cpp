/*
 * Converts big-endian UTF-16 bytes to UTF-8, joining surrogate pairs and replacing unpaired
 * surrogates; an odd last byte is ignored.
 */
#include "base/utf16_be.h"

#include "base/utf8_iter.h"

namespace quorin::base {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string decode_utf16_be(std::string_view bytes) {
  const std::size_t units = bytes.size() / 2;
  auto unit_at = [&](std::size_t i) {
    // The casts keep bytes of 0x80 and above from being read as negative where char is signed.
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) * 256U +
                                 static_cast<unsigned char>(bytes[2 * i + 1]));
  };
  std::string text;
  text.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = unit_at(i);
    if (is_high_surrogate(unit) && i + 1 < units && is_low_surrogate(unit_at(i + 1))) {
      // D83D DE00 gives 0x10000 + 0x3D * 1024 + 0x200 = U+1F600.
      append_utf8(text, 0x10000 + (unit - 0xD800) * 1024 + (unit_at(i + 1) - 0xDC00));
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      // Only this unit is consumed, so the next one is still decoded on its own.
      append_utf8(text, kReplacementCharacter);
    } else {
      append_utf8(text, unit);
    }
  }
  return text;
}

}  // namespace quorin::base
