#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/language_slots.h"

namespace quorin::i18n {

enum class LanguageKind : std::uint8_t { En, De, Ja, Zh, Custom };

// A UI language: one of the four built-in ones, or custom pack pack_index.
struct Language {
  LanguageKind kind = LanguageKind::En;
  std::uint16_t pack_index = 0;  // meaningful for Custom only

  friend bool operator==(const Language&, const Language&) = default;
};

// The number form kept as the current language: En 0, De 1, Ja 2, Zh 3,
// Custom 4 + pack index. Until start-up chooses a language it is 3, so texts
// asked for that early come out in Simplified Chinese.
inline constexpr std::uint32_t kInitialLanguageNumber = 3;

// 0-3 give the built-in languages; 4 + n gives pack n when it exists; any
// other number gives English.
Language language_from_number(std::uint32_t number, const TextSources& sources = installed_text_sources());
std::uint32_t language_number(Language language);

// "en", "de", "ja", "zh" or the pack's tag; "en" for a pack that does not exist.
std::string_view language_code(Language language, const TextSources& sources = installed_text_sources());
std::string_view language_own_name(Language language, const TextSources& sources = installed_text_sources());
std::string_view language_english_name(Language language, const TextSources& sources = installed_text_sources());
// The own name, followed by the English name in parentheses when they differ.
std::string language_display_name(Language language, const TextSources& sources = installed_text_sources());

// The first language (built-ins, then packs in load order) whose code equals
// the given text ignoring ASCII letter case: how the system's preferred
// language tags are matched.
std::optional<Language> language_by_code(std::string_view code,
                                         const TextSources& sources = installed_text_sources());
// The same search, but the code must equal the text byte for byte: how the
// language setting of config.ini is matched, so "DE" names no language.
std::optional<Language> language_by_exact_code(std::string_view code,
                                               const TextSources& sources = installed_text_sources());

// The current UI language. Set from the UI thread; read from any thread.
void set_language(Language language);
std::uint32_t current_language_number();
Language current_language();
std::string_view current_language_code();

}  // namespace quorin::i18n
