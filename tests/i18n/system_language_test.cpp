/*
 * Follows a system locale on its way to a language: a raw tag is normalized, a list of preferred
 * tags is matched against built-in languages and packs, and the environment supplies that list.
 * The first two functions return their result, while detect_system_language() changes the current
 * language. The last test therefore holds a language guard and reads the outcome through
 * current_language().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/current_language_guard.h"
#include "i18n/system_language.h"
#include "support/env_guard.h"
#include "i18n/table_fixtures.h"

namespace quorin::i18n {
namespace {

using testing::pack;

constexpr Language kEn{LanguageKind::En, 0};
constexpr Language kGerman{LanguageKind::De, 0};
constexpr Language kJa{LanguageKind::Ja, 0};
constexpr Language kChinese{LanguageKind::Zh, 0};
constexpr Language custom(std::uint16_t n) { return {LanguageKind::Custom, n}; }

TEST(I18nSystemLanguage, NormalizesLocaleTags) {
  // Blanks are trimmed, the codeset and modifier are cut off, underscores become hyphens and
  // letters become lower case.
  EXPECT_EQ(normalize_language_tag(" de_DE.UTF-8@euro "), "de-de");
  EXPECT_EQ(normalize_language_tag("zh_Hant_TW"), "zh-hant-tw");
  EXPECT_EQ(normalize_language_tag("sr@latin"), "sr");
  // "C" and "POSIX" name no language, so there is no tag to match.
  EXPECT_EQ(normalize_language_tag("C.UTF-8"), std::nullopt);
  EXPECT_EQ(normalize_language_tag("posix"), std::nullopt);
  EXPECT_EQ(normalize_language_tag(".UTF-8"), std::nullopt);
  EXPECT_EQ(normalize_language_tag(""), std::nullopt);
}

TEST(I18nSystemLanguage, ChoosesFromPreferredTags) {
  std::vector<LanguagePack> packs{pack("zh-Hans"), pack("pt")};
  std::vector<LanguagePack> hant{pack("zh-Hant")};
  TextSources with_packs{{}, packs};
  TextSources with_hant{{}, hant};
  struct Case {
    std::vector<std::string> tags;
    const TextSources* sources;
    Language expected;
  };
  const TextSources none;
  // Tags are tried in order and the first one that leads to a language wins; English is left when
  // none does. "zh_TW" has no script subtag, so its region leads to the Traditional pack, but
  // "zh-Hans-TW" states its script and gets the built-in Chinese.
  const Case cases[] = {
      {{"de-CH", "en-US"}, &none, kGerman},
      {{"fr-FR", "ja_JP.UTF-8"}, &none, kJa},  // no French: the next tag
      {{"C", "POSIX"}, &none, kEn},
      {{}, &none, kEn},
      {{"DE"}, &none, kGerman},
      {{"zh-Hans-CN"}, &with_packs, kChinese},  // script subtag beats a whole-tag pack match
      {{"zh-Hans"}, &with_packs, custom(0)},
      {{"pt-BR"}, &with_packs, custom(1)},  // primary subtag
      {{"zh-Hant-HK"}, &none, kChinese},
      {{"zh_TW"}, &with_hant, custom(0)},
      {{"zh-Hans-TW"}, &with_hant, kChinese},  // Hans wins over the region
      {{"zh-Hant-TW"}, &with_hant, custom(0)},
  };
  for (const Case& c : cases) {
    // The label checks for an empty list first, since front() on an empty vector is undefined.
    EXPECT_EQ(choose_language(c.tags, *c.sources), c.expected) << (c.tags.empty() ? "" : c.tags.front());
  }
}

TEST(I18nSystemLanguage, DetectsFromTheEnvironment) {
  struct Case {
    std::string language, lc_all, lc_messages, lang;
    Language expected;
  };
  // LANGUAGE is a colon-separated list: "fr" has no table here, so "de_AT" gives German even
  // though LANG is "C.UTF-8".
  const Case cases[] = {
      {"fr:de_AT", "", "", "C.UTF-8", kGerman},
      {"", "", "", "ja_JP.UTF-8", kJa},
      {"", "", "", "C.UTF-8", kEn},
      {"", "", "zh_CN.UTF-8", "de_DE.UTF-8", kChinese},        // LC_MESSAGES before LANG
      {"", "C", "de_DE.UTF-8", "de_DE.UTF-8", kEn},       // LC_ALL decides the locale
      {"::", "", "", "", kEn},
  };
  testing::CurrentLanguageGuard guard;
  for (const Case& c : cases) {
    // A new guard for each row, with all four variables set, keeps rows and the environment of the
    // test run from leaking into a result.
    quorin::testing::EnvGuard env;
    env.set("LANGUAGE", c.language);
    env.set("LC_ALL", c.lc_all);
    env.set("LC_MESSAGES", c.lc_messages);
    env.set("LANG", c.lang);
    detect_system_language();
    EXPECT_EQ(current_language(), c.expected) << c.language << '|' << c.lc_all << '|' << c.lang;
  }
}

}  // namespace
}  // namespace quorin::i18n
