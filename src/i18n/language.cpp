/*
 * Turns the language number held in one process-wide atomic into codes and display names, and
 * finds languages by code. Numbers below four index kBuiltins directly; higher ones name a pack,
 * which language_from_number looks up in the given TextSources. Names of built-in languages prefer
 * an installed override, names of custom ones come from the pack, and a missing pack answers as
 * English. set_language stores the number unchecked, so current_language resolves it against the
 * installed sources on every call.
 */
#include "i18n/language.h"

#include <array>
#include <atomic>

namespace quorin::i18n {
namespace {

struct BuiltinLanguage {
  std::string_view code;
  std::string_view own_name;
  std::string_view english_name;
};

// Indexed by LanguageKind, so the rows must keep the order of the enum.
constexpr std::array<BuiltinLanguage, 4> kBuiltins = {{
    {"en", "English", "English"},
    {"de", "Deutsch", "German"},
    {"ja", "日本語", "Japanese"},
    {"zh", "中文", "Simplified Chinese"},
}};

constexpr std::uint32_t kFirstPackNumber = 4;
// The last number whose pack index still fits in 16 bits: 4 + 65535 = 65539.
constexpr std::uint32_t kLastPackNumber = kFirstPackNumber + 0xFFFF;

// Kind and pack index travel in one atomic value, so a reader can never pair the kind of one
// language with the index of another.
std::atomic<std::uint32_t> g_current_language{kInitialLanguageNumber};

const LanguagePack* pack_of(Language language, const TextSources& sources) {
  return language.kind == LanguageKind::Custom ? language_pack(language.pack_index, sources) : nullptr;
}

// A name from the override table of a built-in language, when one is installed.
std::optional<std::string_view> override_name(Language language, const TextSources& sources,
                                              std::optional<std::string> LanguageTable::* field) {
  auto n = static_cast<std::size_t>(language.kind);
  if (n >= sources.overrides.size()) return std::nullopt;
  // Bound by reference because the returned view points into the table's own string; a view of a
  // local copy would dangle.
  const auto& name = sources.overrides[n].*field;
  if (!name) return std::nullopt;
  return *name;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

namespace {

// Built-ins first, then the packs in load order.
template <typename Matches>
std::optional<Language> first_language_whose_code(const TextSources& sources, Matches matches) {
  // Walking the language numbers gives built-ins precedence: with two packs n runs from 0 to 5,
  // and a pack tagged "EN" is never reached by a search for "en" that ignores case.
  for (std::uint32_t n = 0; n < kFirstPackNumber + sources.packs.size(); ++n) {
    Language language = language_from_number(n, sources);
    if (matches(language_code(language, sources))) return language;
  }
  return std::nullopt;
}

}  // namespace

Language language_from_number(std::uint32_t number, const TextSources& sources) {
  if (number < kFirstPackNumber) return {static_cast<LanguageKind>(number), 0};
  if (number <= kLastPackNumber) {
    // The range check above keeps this narrowing exact; without it 65540 would wrap to index 0 and
    // name the first pack.
    auto index = static_cast<std::uint16_t>(number - kFirstPackNumber);
    if (language_pack(index, sources) != nullptr) return {LanguageKind::Custom, index};
  }
  return {};
}

std::uint32_t language_number(Language language) {
  if (language.kind == LanguageKind::Custom) return kFirstPackNumber + language.pack_index;
  return static_cast<std::uint32_t>(language.kind);
}

std::string_view language_code(Language language, const TextSources& sources) {
  if (language.kind != LanguageKind::Custom) return kBuiltins[static_cast<std::size_t>(language.kind)].code;
  const LanguagePack* pack = pack_of(language, sources);
  return pack != nullptr ? std::string_view(pack->tag) : kBuiltins[0].code;
}

std::string_view language_own_name(Language language, const TextSources& sources) {
  if (language.kind != LanguageKind::Custom) {
    return override_name(language, sources, &LanguageTable::own_name)
        .value_or(kBuiltins[static_cast<std::size_t>(language.kind)].own_name);
  }
  const LanguagePack* pack = pack_of(language, sources);
  return pack != nullptr ? std::string_view(pack->own_name) : kBuiltins[0].own_name;
}

std::string_view language_english_name(Language language, const TextSources& sources) {
  if (language.kind != LanguageKind::Custom) {
    return override_name(language, sources, &LanguageTable::english_name)
        .value_or(kBuiltins[static_cast<std::size_t>(language.kind)].english_name);
  }
  const LanguagePack* pack = pack_of(language, sources);
  if (pack == nullptr) return kBuiltins[0].english_name;
  // A pack without an English name answers with its tag, so its display name reads like "한국어
  // (ko)".
  return pack->english_name ? std::string_view(*pack->english_name) : std::string_view(pack->tag);
}

std::string language_display_name(Language language, const TextSources& sources) {
  std::string_view own = language_own_name(language, sources);
  std::string_view english = language_english_name(language, sources);
  std::string name(own);
  // Without overrides, English gives "English" alone and German gives "Deutsch (German)".
  if (own != english) {
    name += " (";
    name += english;
    name += ')';
  }
  return name;
}

std::optional<Language> language_by_code(std::string_view code, const TextSources& sources) {
  return first_language_whose_code(sources, [&](std::string_view own) { return equals_ignoring_ascii_case(own, code); });
}

std::optional<Language> language_by_exact_code(std::string_view code, const TextSources& sources) {
  return first_language_whose_code(sources, [&](std::string_view own) { return own == code; });
}

void set_language(Language language) {
  // Relaxed order is enough: the number is the whole message, and the pack data is published
  // separately through its own slot.
  g_current_language.store(language_number(language), std::memory_order_relaxed);
}

std::uint32_t current_language_number() { return g_current_language.load(std::memory_order_relaxed); }

Language current_language() { return language_from_number(current_language_number()); }

std::string_view current_language_code() { return language_code(current_language()); }

}  // namespace quorin::i18n
