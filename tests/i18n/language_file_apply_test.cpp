/*
 * Hands parsed entries straight to apply_language_file, without a file or the parser, and looks at
 * both results: the returned count and the filled LanguageTable. The two helpers turn ids and
 * plural categories into table positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "i18n/language_file_apply.h"
#include "i18n/text_id.h"

namespace quorin::i18n {
namespace {

// Returns a reference into the table and does not check the index, so the sizes of the table have
// to be asserted first.
const std::optional<std::string>& text_of(const LanguageTable& table, TextId id) {
  return table.texts[static_cast<std::size_t>(id)];
}

const std::optional<std::string>& form_of(const LanguageTable& table, PluralTextId id, PluralCategory category) {
  return table.plurals[static_cast<std::size_t>(id)][static_cast<std::size_t>(category)];
}

TEST(I18nLanguageFileApply, SetsTextsFormsAndNamesCountingOnlyKnownKeys) {
  const std::vector<LanguageEntry> entries = {
      {"this_pc", std::nullopt, "first", 1},
      {"lang_self_name", std::nullopt, "Français", 2},
      {"lang_english_name", std::nullopt, "French", 3},
      {"toast_copied", PluralCategory::few, "few copied", 4},
      {"toast_copied", std::nullopt, "not a text key", 5},   // a plural key without a category
      {"this_pc", PluralCategory::one, "not a plural key", 6},
      {"no_such_key", std::nullopt, "dropped", 7},
      {"this_pc", std::nullopt, "second", 8},                // later wins, counted again
  };
  LanguageTable table;
  // Counted are entries 1, 4 and 8. The two language names are stored without counting, and
  // entries 5, 6 and 7 fit no key of their kind.
  EXPECT_EQ(apply_language_file(table, entries), 3u);
  ASSERT_EQ(table.texts.size(), kTextCount);
  ASSERT_EQ(table.plurals.size(), kPluralTextCount);
  EXPECT_EQ(text_of(table, TextId::this_pc), "second");
  EXPECT_EQ(form_of(table, PluralTextId::toast_copied, PluralCategory::few), "few copied");
  // Setting one form leaves the others empty; "few" is not copied to "other".
  EXPECT_FALSE(form_of(table, PluralTextId::toast_copied, PluralCategory::other));
  EXPECT_EQ(table.own_name, "Français");
  EXPECT_EQ(table.english_name, "French");
  // this_pc was counted twice but fills a single slot, and the misfits left no trace in the texts.
  EXPECT_EQ(std::ranges::count_if(table.texts, [](const auto& t) { return t.has_value(); }), 1);
}

// A file with only names gives 0 although the names are stored, so a caller can tell that it holds
// no usable text.
TEST(I18nLanguageFileApply, NamesAloneMatchNothing) {
  LanguageTable table;
  EXPECT_EQ(apply_language_file(table, std::vector<LanguageEntry>{{"lang_self_name", std::nullopt, "X", 1},
                                                                  {"lang_english_name", std::nullopt, "Y", 2}}),
            0u);
  EXPECT_EQ(table.own_name, "X");
}

}  // namespace
}  // namespace quorin::i18n
