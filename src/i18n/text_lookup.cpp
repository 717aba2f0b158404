/*
 * Finds a text by language number, falling back when a pack or override lacks it. Numbers below
 * the built-in count index the tables directly; the others are resolved to a pack.
 */
#include "i18n/text_lookup.h"

#include "i18n/builtin_tables.h"
#include "i18n/language.h"

namespace quorin::i18n {

std::string_view lookup_text(TextId id, std::uint32_t language_number, const TextSources& sources) {
  auto index = static_cast<std::size_t>(id);
  if (language_number >= kBuiltinLanguageCount) {
    Language language = language_from_number(language_number, sources);
    if (const LanguagePack* pack = language_pack(language.pack_index, sources);
        language.kind == LanguageKind::Custom && pack != nullptr) {
      const auto& texts = pack->table.texts;
      if (index < texts.size() && texts[index]) return *texts[index];
    }
    // A missing pack or text falls back to English, row 0.
    return kBuiltinTexts[0][index];
  }
  // A built-in language falls back to its own table, not to English.
  if (language_number < sources.overrides.size()) {
    const auto& texts = sources.overrides[language_number].texts;
    if (index < texts.size() && texts[index]) return *texts[index];
  }
  return kBuiltinTexts[language_number][index];
}

std::string_view tr(TextId id) { return lookup_text(id, current_language_number(), installed_text_sources()); }

}  // namespace quorin::i18n
