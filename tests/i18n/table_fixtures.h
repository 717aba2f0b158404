/*
 * Builds language tables and packs in memory for the i18n tests, so that they need no files.
 * table_with() makes the sized table, set_form() adds plural forms to it, and pack() wraps it
 * under a tag.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "i18n/language_table.h"
#include "i18n/plural.h"
#include "i18n/text_id.h"

namespace quorin::i18n::testing {

// A language table as a file giving these texts would leave it.
inline LanguageTable table_with(std::initializer_list<std::pair<TextId, std::string>> texts) {
  LanguageTable table;
  table.texts.resize(kTextCount);
  table.plurals.resize(kPluralTextCount);
  for (const auto& [id, text] : texts) table.texts[static_cast<std::size_t>(id)] = text;
  return table;
}

// The table must already be sized, as table_with() leaves it: the ids index the vector unchecked.
inline void set_form(LanguageTable& table, PluralTextId id, PluralCategory category, std::string text) {
  table.plurals[static_cast<std::size_t>(id)][static_cast<std::size_t>(category)] = std::move(text);
}

inline LanguagePack pack(std::string tag, LanguageTable table = table_with({})) {
  return LanguagePack{std::move(table), tag, tag, std::nullopt};
}

}  // namespace quorin::i18n::testing
