#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "i18n/text_id.h"

namespace quorin::i18n {

// English, German, Japanese, Simplified Chinese: the languages numbered 0-3.
inline constexpr std::size_t kBuiltinLanguageCount = 4;

// The five forms of one counted text, in the order one, two, few, many, other.
using PluralForms = std::array<std::string_view, 5>;

// Tables generated at build time from src/i18n/texts; they live for the whole
// process and every entry is a non-empty text.
extern const std::array<std::string_view, kTextCount> kTextKeys;
extern const std::array<std::string_view, kPluralTextCount> kPluralKeys;
extern const std::array<std::array<std::string_view, kTextCount>, kBuiltinLanguageCount> kBuiltinTexts;
extern const std::array<std::array<PluralForms, kPluralTextCount>, kBuiltinLanguageCount> kBuiltinPlurals;

}  // namespace quorin::i18n
