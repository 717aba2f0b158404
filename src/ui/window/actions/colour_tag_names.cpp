/*
 * Recognises a colour tag by its name in several languages. The constructor collects the
 * lower-cased names once into a flat list of name and colour pairs, and colour_of searches that
 * list. A language chosen after construction is not picked up, so a new object is needed for it.
 */
#include "ui/window/actions/colour_tag_names.h"

#include <algorithm>

#include "fs/rows/unicode_lower.h"
#include "i18n/builtin_tables.h"
#include "i18n/language.h"
#include "i18n/message_formatters.h"
#include "i18n/text_lookup.h"

namespace quorin::ui {

namespace {

constexpr std::uint8_t kColourTags = 7;

}  // namespace

ColourTagNames::ColourTagNames(const i18n::TextSources& sources) {
  std::vector<std::uint32_t> languages;
  for (std::uint32_t n = 0; n < i18n::kBuiltinLanguageCount; ++n) languages.push_back(n);
  // A built-in current language is already in the list. Another one goes last, so built-in names
  // win where the two share a name.
  if (const std::uint32_t current = i18n::current_language_number(); current >= i18n::kBuiltinLanguageCount) {
    languages.push_back(current);
  }
  for (const std::uint32_t language : languages) {
    for (std::uint8_t colour = 0; colour < kColourTags; ++colour) {
      std::string name = fs::unicode_lower(i18n::lookup_text(i18n::tag_color_text(colour), language, sources));
      // Two languages may share a name ("Orange"): the first is enough.
      if (std::ranges::find(lowered_, name, &std::pair<std::string, std::uint8_t>::first) == lowered_.end()) {
        lowered_.emplace_back(std::move(name), colour);
      }
    }
  }
}

std::optional<std::uint8_t> ColourTagNames::colour_of(std::string_view name) const {
  // Lowered by the same function as the stored names, so "RED" and "Red" both look up "red".
  const std::string lowered = fs::unicode_lower(name);
  const auto found = std::ranges::find(lowered_, lowered, &std::pair<std::string, std::uint8_t>::first);
  if (found == lowered_.end()) return std::nullopt;
  return found->second;
}

}  // namespace quorin::ui
