#include "fs/rows/unicode_lower.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace quorin::fs {

std::string unicode_lower(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

}  // namespace quorin::fs
