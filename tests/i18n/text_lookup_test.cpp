#include <gtest/gtest.h>

#include <vector>

#include "i18n/current_language_guard.h"
#include "i18n/builtin_tables.h"
#include "i18n/language.h"
#include "i18n/text_lookup.h"
#include "i18n/table_fixtures.h"

namespace quorin::i18n {
namespace {

using testing::pack;
using testing::table_with;

std::string_view builtin(std::size_t language, TextId id) {
  return kBuiltinTexts[language][static_cast<std::size_t>(id)];
}

class I18nLookup : public ::testing::Test {
 protected:
  // Overrides: en and de each replace one text; packs: a German-tagged pack
  // with one text, and an empty one.
  std::vector<LanguageTable> overrides{table_with({{TextId::this_pc, "EN override"}}),
                                       table_with({{TextId::trash_view, "Papierkorb"}}), table_with({}),
                                       table_with({})};
  std::vector<LanguagePack> packs{pack("de", table_with({{TextId::tab_loading_dir, "Lädt…"}})), pack("xx")};
  TextSources sources{overrides, packs};
};

TEST_F(I18nLookup, PackFallsBackKeyByKeyToBuiltinEnglish) {
  EXPECT_EQ(lookup_text(TextId::tab_loading_dir, 4, sources), "Lädt…");
  // A missing key comes from built-in English, not from German despite the
  // tag, and not from the English override.
  EXPECT_EQ(lookup_text(TextId::this_pc, 4, sources), builtin(0, TextId::this_pc));
  EXPECT_EQ(lookup_text(TextId::trash_view, 4, sources), builtin(0, TextId::trash_view));
  // A pack number beyond the loaded packs answers in English.
  EXPECT_EQ(lookup_text(TextId::welcome_page, 9, sources), builtin(0, TextId::welcome_page));
}

TEST_F(I18nLookup, BuiltinLanguageFallsBackToItsOwnTable) {
  EXPECT_EQ(lookup_text(TextId::trash_view, 1, sources), "Papierkorb");
  EXPECT_EQ(lookup_text(TextId::this_pc, 1, sources), builtin(1, TextId::this_pc));  // en override not used
  EXPECT_EQ(lookup_text(TextId::this_pc, 0, sources), "EN override");
  EXPECT_EQ(lookup_text(TextId::palette_language, 2, sources), builtin(2, TextId::palette_language));
}

TEST_F(I18nLookup, WithoutOverridesEveryBuiltinLanguageReadsItsTable) {
  TextSources plain{{}, packs};
  for (std::uint32_t n = 0; n < kBuiltinLanguageCount; ++n) {
    EXPECT_EQ(lookup_text(TextId::palette_language, n, plain), builtin(n, TextId::palette_language));
  }
}

TEST(I18nTr, AnswersInSimplifiedChineseUntilALanguageIsChosen) {
  EXPECT_EQ(current_language_number(), kInitialLanguageNumber);
  EXPECT_EQ(tr(TextId::palette_language), "语言 (Language)");
  testing::CurrentLanguageGuard guard;
  set_language({LanguageKind::De, 0});
  EXPECT_EQ(tr(TextId::palette_language), "Sprache (Language)");
}

// The slots are process-wide and set once; this test uses a key and a tag no
// other test reads, so it does not disturb them.
TEST(I18nTr, InstalledSlotsAreSetOnceAndReadByTr) {
  if (!installed_text_sources().overrides.empty()) GTEST_SKIP() << "the slots were filled earlier in this process";
  std::vector<LanguageTable> overrides{table_with({}), table_with({{TextId::vl_hd_na, "Hier nicht"}}),
                                       table_with({}), table_with({})};
  ASSERT_TRUE(install_language_overrides(overrides));
  EXPECT_FALSE(install_language_overrides({table_with({}), table_with({{TextId::vl_hd_na, "second"}})}));
  ASSERT_TRUE(install_language_packs({pack("qx-slot-test", table_with({{TextId::vl_hd_na, "pack text"}}))}));
  EXPECT_FALSE(install_language_packs({pack("other")}));

  testing::CurrentLanguageGuard guard;
  set_language({LanguageKind::De, 0});
  EXPECT_EQ(tr(TextId::vl_hd_na), "Hier nicht");
  set_language(*language_by_code("QX-slot-test"));
  EXPECT_EQ(tr(TextId::vl_hd_na), "pack text");
  EXPECT_EQ(current_language_code(), "qx-slot-test");
}

}  // namespace
}  // namespace quorin::i18n
