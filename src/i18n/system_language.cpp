/*
 * Turns the system's preferred language tags into one available language and makes it current.
 * Each tag is normalized and then tried from specific to general, so an earlier tag matched only
 * by its primary subtag beats an exact match further down the list.
 */
#include "i18n/system_language.h"

#include <vector>

#include "platform/desktop/preferred_languages.h"

namespace quorin::i18n {
namespace {

std::string_view trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  std::size_t first = s.find_first_not_of(kSpace);
  // Text of nothing but spaces ends here; the length below needs a character to keep.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> split_subtags(std::string_view tag) {
  std::vector<std::string_view> parts;
  while (true) {
    std::size_t dash = tag.find('-');
    // Without a dash this takes the whole rest, so the result holds at least one part and front()
    // is valid.
    parts.push_back(tag.substr(0, dash));
    if (dash == std::string_view::npos) return parts;
    tag = tag.substr(dash + 1);
  }
}

std::optional<Language> match_chinese(std::span<const std::string_view> rest, const TextSources& sources) {
  bool hans = false;
  bool hant = false;
  bool traditional_region = false;
  for (std::string_view subtag : rest) {
    hans = hans || subtag == "hans";
    hant = hant || subtag == "hant";
    traditional_region = traditional_region || subtag == "tw" || subtag == "hk" || subtag == "mo";
  }
  // An explicit hans outranks the region: "zh-hans-hk" gives zh, while "zh-tw" and "zh-hant" look
  // for zh-Hant first.
  if (hant || (!hans && traditional_region)) {
    if (auto language = language_by_code("zh-Hant", sources)) return language;
  }
  return language_by_code("zh", sources);
}

}  // namespace

std::optional<std::string> normalize_language_tag(std::string_view tag) {
  std::string text(trim(tag));
  for (char& c : text) {
    if (c == '_') c = '-';
  }
  // "de_DE.UTF-8" is "de-DE" after this cut and "de-de" after the loop below.
  text = text.substr(0, text.find_first_of(".@"));
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // Tested after the cut, so "C.UTF-8" counts as no language too.
  if (text.empty() || text == "c" || text == "posix") return std::nullopt;
  return text;
}

Language choose_language(std::span<const std::string> tags, const TextSources& sources) {
  for (const std::string& raw : tags) {
    std::optional<std::string> tag = normalize_language_tag(raw);
    if (!tag) continue;
    if (auto language = language_by_code(*tag, sources)) return *language;
    // The parts are views into tag, which must stay unchanged while they are used.
    std::vector<std::string_view> subtags = split_subtags(*tag);
    if (subtags.front() == "zh") {
      if (auto language = match_chinese(std::span(subtags).subspan(1), sources)) return *language;
    }
    // "fr-ca" without a match of its own is tried as "fr".
    if (auto language = language_by_code(subtags.front(), sources)) return *language;
  }
  return {};
}

void detect_system_language() { set_language(choose_language(platform::preferred_languages())); }

}  // namespace quorin::i18n
