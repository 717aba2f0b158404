/*
 * Resolves each entry's key to an id and writes the value into that slot of the table, counting
 * matches so that callers can tell a useful file from one with no known key.
 */
#include "i18n/language_file_apply.h"

#include "i18n/text_keys.h"

namespace quorin::i18n {

std::size_t apply_language_file(LanguageTable& table, std::span<const LanguageEntry> entries) {
  // Done before the loop because ids index without a bounds check; values already in a full-sized
  // table are kept.
  table.texts.resize(kTextCount);
  table.plurals.resize(kPluralTextCount);
  std::size_t matched = 0;
  for (const LanguageEntry& entry : entries) {
    // A category restricts the lookup to counted texts, so "lang_self_name.one" never sets a name.
    if (entry.category) {
      if (auto id = find_plural_text_id(entry.key)) {
        table.plurals[static_cast<std::size_t>(*id)][static_cast<std::size_t>(*entry.category)] = entry.value;
        ++matched;
      }
    } else if (entry.key == "lang_self_name") {
      table.own_name = entry.value;
    } else if (entry.key == "lang_english_name") {
      table.english_name = entry.value;
    } else if (auto id = find_text_id(entry.key)) {
      table.texts[static_cast<std::size_t>(*id)] = entry.value;
      ++matched;
    }
  }
  return matched;
}

}  // namespace quorin::i18n
