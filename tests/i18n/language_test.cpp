/*
 * Checks how a language is found and named from its number, its code, or the overrides and packs
 * loaded beside the built-in tables. The fixture fills three packs and two override tables, and
 * sources() hands both to the functions under test. Numbers, exact codes and case-blind codes must
 * lead to the same Language value for one pack. The last test stands apart and checks how the
 * locales folder is derived from the data folder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "i18n/language.h"
#include "i18n/locales_dir.h"
#include "i18n/table_fixtures.h"

namespace quorin::i18n {
namespace {

using testing::pack;
using testing::table_with;

class I18nLanguage : public ::testing::Test {
 protected:
  // The packs differ in what they name: the first has both names, the second only its own name,
  // the third neither. Overrides are placed by built-in language number, so the empty first table
  // is needed to put the German one at 1.
  I18nLanguage() {
    LanguagePack named = pack("pt-BR");
    named.own_name = "Português";
    named.english_name = "Portuguese";
    LanguagePack own_only = pack("eo");
    own_only.own_name = "Esperanto";
    packs = {named, own_only, pack("tlh")};
    LanguageTable de = table_with({});
    de.own_name = "Deutsch (angepasst)";
    overrides = {table_with({}), de};
  }
  std::vector<LanguagePack> packs;
  std::vector<LanguageTable> overrides;
  TextSources sources() const { return {overrides, packs}; }
};

TEST_F(I18nLanguage, NumbersRoundTripAndMissingPacksReadAsEnglish) {
  EXPECT_EQ(language_from_number(2, sources()), (Language{LanguageKind::Ja, 0}));
  // Packs are numbered after the four built-in languages, so 5 is 4 + 1, the second pack.
  EXPECT_EQ(language_from_number(5, sources()), (Language{LanguageKind::Custom, 1}));
  EXPECT_EQ(language_number(Language{LanguageKind::Custom, 1}), 5u);
  // Three packs take the numbers 4 to 6, so 7 is the first with no pack behind it.
  EXPECT_EQ(language_from_number(7, sources()), Language{});
  EXPECT_EQ(language_from_number(70000, sources()), Language{});
  EXPECT_EQ(language_code(Language{LanguageKind::Custom, 9}, sources()), "en");
  EXPECT_EQ(language_own_name(Language{LanguageKind::Custom, 9}, sources()), "English");
}

TEST_F(I18nLanguage, NamesAndDisplayNames) {
  EXPECT_EQ(language_display_name({LanguageKind::En, 0}, sources()), "English");
  EXPECT_EQ(language_display_name({LanguageKind::Ja, 0}, sources()), "日本語 (Japanese)");
  // The override replaces only the own name; the English name in parentheses stays.
  EXPECT_EQ(language_display_name({LanguageKind::De, 0}, sources()), "Deutsch (angepasst) (German)");
  EXPECT_EQ(language_display_name({LanguageKind::De, 0}, TextSources{}), "Deutsch (German)");
  EXPECT_EQ(language_display_name({LanguageKind::Custom, 0}, sources()), "Português (Portuguese)");
  // Without an English name the code stands in the parentheses.
  EXPECT_EQ(language_display_name({LanguageKind::Custom, 1}, sources()), "Esperanto (eo)");
  EXPECT_EQ(language_display_name({LanguageKind::Custom, 2}, sources()), "tlh");
}

TEST_F(I18nLanguage, ByCodeIgnoresCaseAndPrefersBuiltins) {
  EXPECT_EQ(language_by_code("DE", sources()), (Language{LanguageKind::De, 0}));
  EXPECT_EQ(language_by_code("pt-br", sources()), (Language{LanguageKind::Custom, 0}));
  // A primary subtag alone does not match the longer tag "pt-BR".
  EXPECT_EQ(language_by_code("pt", sources()), std::nullopt);
  std::vector<LanguagePack> shadow{pack("zh")};
  EXPECT_EQ(language_by_code("zh", TextSources{{}, shadow}), (Language{LanguageKind::Zh, 0}));
}

TEST_F(I18nLanguage, ByExactCodeHeedsCaseForPacksToo) {
  EXPECT_EQ(language_by_exact_code("pt-BR", sources()), (Language{LanguageKind::Custom, 0}));
  EXPECT_EQ(language_by_exact_code("pt-br", sources()), std::nullopt);
  EXPECT_EQ(language_by_exact_code("DE", sources()), std::nullopt);
}

TEST(I18nLocalesDir, JoinsTheDataFolder) {
  EXPECT_EQ(locales_dir(std::filesystem::path("/home/u/.config/quorin")),
            std::filesystem::path("/home/u/.config/quorin/locales"));
  EXPECT_EQ(locales_dir(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace quorin::i18n
