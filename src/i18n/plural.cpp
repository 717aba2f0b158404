/*
 * Picks the wording of a counted text: the language's code and the count give a category, and the
 * category indexes the forms of the text. Pack forms and overrides are tried before the built-in
 * table.
 */
#include "i18n/plural.h"

#include "i18n/builtin_tables.h"
#include "i18n/language.h"

namespace quorin::i18n {
namespace {

// The Slavic split of counts that are not "one": 2-4 are few unless they end
// in 12-14, everything else is many.
PluralCategory few_or_many(std::uint64_t n) {
  // 22 gives few, but 12 and 112 end in 12 and give many, as do 5 and 20.
  std::uint64_t last = n % 10;
  std::uint64_t last_two = n % 100;
  if (last >= 2 && last <= 4) return last_two >= 12 && last_two <= 14 ? PluralCategory::many : PluralCategory::few;
  return PluralCategory::many;
}

}  // namespace

PluralCategory plural_category(std::string_view code, std::uint64_t count) {
  if (code == "zh" || code == "zh-Hant" || code == "ja" || code == "ko") return PluralCategory::other;
  if (code == "ru" || code == "uk") {
    // 1, 21 and 101 are one; 11 and 111 are not, and become many.
    if (count % 10 == 1 && count % 100 != 11) return PluralCategory::one;
    return few_or_many(count);
  }
  // Polish keeps one for exactly 1, so 21 is many here.
  if (code == "pl") return count == 1 ? PluralCategory::one : few_or_many(count);
  // Codes without a rule of their own end here, those of packs included.
  return count == 1 ? PluralCategory::one : PluralCategory::other;
}

std::string_view lookup_plural(PluralTextId id, std::uint64_t count, std::uint32_t language_number,
                               const TextSources& sources) {
  auto index = static_cast<std::size_t>(id);
  Language language = language_from_number(language_number, sources);
  auto category = static_cast<std::size_t>(plural_category(language_code(language, sources), count));
  if (language.kind == LanguageKind::Custom) {
    if (const LanguagePack* pack = language_pack(language.pack_index, sources); pack != nullptr) {
      const auto& plurals = pack->table.plurals;
      if (index < plurals.size()) {
        const auto& forms = plurals[index];
        // A pack may leave out forms; its other form stands in.
        const auto& form = forms[category] ? forms[category] : forms[static_cast<std::size_t>(PluralCategory::other)];
        if (form) return *form;
      }
    }
    // The category still follows the pack's code, so the English row can be asked for few or many.
    return kBuiltinPlurals[0][index][category];
  }
  auto n = static_cast<std::size_t>(language.kind);
  // An override counts only for the exact category; its other form is not tried.
  if (n < sources.overrides.size()) {
    const auto& plurals = sources.overrides[n].plurals;
    if (index < plurals.size() && plurals[index][category]) return *plurals[index][category];
  }
  return kBuiltinPlurals[n][index][category];
}

std::string_view tr_plural(PluralTextId id, std::uint64_t count) {
  return lookup_plural(id, count, current_language_number(), installed_text_sources());
}

}  // namespace quorin::i18n
