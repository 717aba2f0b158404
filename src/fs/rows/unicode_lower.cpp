#include "fs/rows/unicode_lower.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace quorin::fs {

std::string unicode_lower(std::string_view text) {
  // Most names are plain ASCII, whose lower case is A-Z to a-z alone: the
  // round trip through UTF-16 would cost more than the rest of a listing.
  if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string out(text);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

}  // namespace quorin::fs
