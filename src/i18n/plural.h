#pragma once

#include <cstdint>
#include <string_view>

#include "i18n/language_slots.h"
#include "i18n/text_id.h"

namespace quorin::i18n {

// CLDR plural categories; the value is the form's index in a plural entry.
enum class PluralCategory : std::uint8_t { one = 0, two = 1, few = 2, many = 3, other = 4 };

// The category of a count under the plural rule of a language code (compared
// exactly). No rule here yields two; the form is kept for language files.
PluralCategory plural_category(std::string_view code, std::uint64_t count);

// The form of a counted text for the count in the language with that number.
// A pack falls back to its own other form, then to built-in English; a
// built-in language takes its override form when present, else its built-in
// form. {n} is not filled here.
std::string_view lookup_plural(PluralTextId id, std::uint64_t count, std::uint32_t language_number,
                               const TextSources& sources);

// lookup_plural in the current language with the installed sources.
std::string_view tr_plural(PluralTextId id, std::uint64_t count);

}  // namespace quorin::i18n
