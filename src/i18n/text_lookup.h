#pragma once

#include <cstdint>
#include <string_view>

#include "i18n/language_slots.h"
#include "i18n/text_id.h"

namespace quorin::i18n {

// The text of an id in the language with that number: a pack falls back key
// by key to built-in English (never to the English override); a built-in
// language takes its override text when one is installed and present, else
// its own built-in text. Constant time, no allocation, never fails; the view
// lives as long as the sources.
std::string_view lookup_text(TextId id, std::uint32_t language_number, const TextSources& sources);

// lookup_text in the current language with the installed sources.
std::string_view tr(TextId id);

}  // namespace quorin::i18n
