#pragma once

#include <optional>
#include <string_view>

#include "i18n/text_id.h"

namespace quorin::i18n {

// The key of a text or plural text, as language files and templates name it.
std::string_view text_key(TextId id);

// The id of a key, found by its byte order; none for an unknown key.
std::optional<TextId> find_text_id(std::string_view key);
std::optional<PluralTextId> find_plural_text_id(std::string_view key);

}  // namespace quorin::i18n
