#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "i18n/builtin_tables.h"
#include "i18n/plural.h"

namespace quorin::i18n {
namespace {

constexpr std::array<std::string_view, kBuiltinLanguageCount> kCodes = {"en", "de", "ja", "zh"};

// Every use of every {name}: a translation that keeps a name once where the
// English text fills it twice would leave the second value out.
std::multiset<std::string> placeholder_uses(std::string_view text) {
  std::multiset<std::string> uses;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t close = text.find_first_of("{}", open + 1);
    if (close != std::string_view::npos && text[close] == '}') uses.emplace(text.substr(open + 1, close - open - 1));
  }
  return uses;
}

TEST(I18nTranslations, TranslatedTablesAreReallyTranslated) {
  // Some texts rightly read the same as in English: words both languages
  // share ("Name", "Tags", "Navigation", "August"), acronyms ("GPU"), digit
  // ranges ("0–9") and the product name. German shares a few dozen such words
  // (under 3 % of the table); Japanese and Chinese share only the last three
  // kinds. The bounds leave room for those and still fail when a family of
  // keys, or a large part of one, was left in English.
  struct Bound {
    std::size_t language;
    std::size_t max_equal;
  };
  const Bound bounds[] = {{1, kTextCount / 25}, {2, kTextCount / 100}, {3, kTextCount / 100}};
  for (const Bound& bound : bounds) {
    std::size_t equal = 0;
    std::string listed;
    for (std::size_t id = 0; id < kTextCount; ++id) {
      if (kBuiltinTexts[bound.language][id] != kBuiltinTexts[0][id]) continue;
      ++equal;
      listed += ' ';
      listed += kTextKeys[id];
    }
    EXPECT_LE(equal, bound.max_equal) << kCodes[bound.language] << " texts equal to English:" << listed;
  }
}

TEST(I18nTranslations, TextsKeepTheShapeTheirCallersRelyOn) {
  for (std::size_t lang = 1; lang < kBuiltinLanguageCount; ++lang) {
    for (std::size_t id = 0; id < kTextCount; ++id) {
      std::string_view english = kBuiltinTexts[0][id];
      std::string_view text = kBuiltinTexts[lang][id];
      EXPECT_EQ(placeholder_uses(text), placeholder_uses(english)) << kCodes[lang] << ' ' << kTextKeys[id];
      // Two-line tips show their first line as a heading.
      EXPECT_EQ(std::ranges::count(text, '\n'), std::ranges::count(english, '\n'))
          << kCodes[lang] << ' ' << kTextKeys[id];
      // Texts ending in a blank are followed directly by a path.
      EXPECT_EQ(text.ends_with(' '), english.ends_with(' ')) << kCodes[lang] << ' ' << kTextKeys[id];
    }
  }
}

TEST(I18nTranslations, EveryCountPicksATranslatedFormUnderItsLanguagesRule) {
  const std::uint64_t counts[] = {0, 1, 2, 3, 5, 11, 21, 101, 1000};
  for (std::size_t lang = 1; lang < kBuiltinLanguageCount; ++lang) {
    for (std::size_t id = 0; id < kPluralTextCount; ++id) {
      const PluralForms& forms = kBuiltinPlurals[lang][id];
      const PluralForms& english = kBuiltinPlurals[0][id];
      for (std::uint64_t n : counts) {
        auto category = static_cast<std::size_t>(plural_category(kCodes[lang], n));
        auto english_category = static_cast<std::size_t>(plural_category("en", n));
        EXPECT_NE(forms[category], english[english_category]) << kCodes[lang] << ' ' << kPluralKeys[id] << ' ' << n;
        // The caller fills the names of the form English uses for this
        // category; the chosen form must carry each of them.
        EXPECT_EQ(placeholder_uses(forms[category]), placeholder_uses(english[category]))
            << kCodes[lang] << ' ' << kPluralKeys[id] << ' ' << n;
      }
    }
  }
}

TEST(I18nTranslations, GermanWritesItsOwnSingularWhereEnglishHasOne) {
  const auto& german = kBuiltinPlurals[1];
  const auto& english = kBuiltinPlurals[0];
  constexpr auto one = static_cast<std::size_t>(PluralCategory::one);
  constexpr auto other = static_cast<std::size_t>(PluralCategory::other);
  for (std::size_t id = 0; id < kPluralTextCount; ++id) {
    if (english[id][one] == english[id][other]) continue;
    EXPECT_NE(german[id][one], german[id][other]) << kPluralKeys[id];
  }
}

}  // namespace
}  // namespace quorin::i18n
