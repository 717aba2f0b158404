/*
 * Checks the two steps behind a counted text: a language code and a count give a plural category,
 * then the category picks a form from an override, a pack or the built-in table. The first test
 * covers the category rules alone. The others go through lookup_plural and show where it turns
 * when the wanted form is absent. Packs and overrides fall back differently, so each has its own
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "i18n/builtin_tables.h"
#include "i18n/plural.h"
#include "i18n/table_fixtures.h"

namespace quorin::i18n {
namespace {

using testing::pack;
using testing::set_form;
using testing::table_with;

TEST(I18nPlural, CategoriesByLanguageCode) {
  using enum PluralCategory;
  struct Case {
    std::string_view code;
    std::vector<std::uint64_t> counts;
    PluralCategory expected;
  };
  // Russian looks at the last two digits before the last one: 21 and 101 are one, but 11 and 111
  // are many. Polish keeps one for the number 1 itself, so 21 is many there, while 22 and 104 are
  // few. Codes match without regard to case, and "zh-Hant" follows the rule of "zh".
  const Case cases[] = {
      {"en", {1}, one},
      {"en", {0, 2, 11, 101}, other},
      {"de", {1}, one},
      {"zh-TW", {1}, one},  // no rule of its own: the default
      {"zh-TW", {2}, other},
      {"EN", {1}, one},
      {"ja", {0, 1, 2, 21}, other},
      {"zh", {1}, other},
      {"zh-Hant", {1}, other},
      {"ko", {1}, other},
      {"ru", {1, 21, 101}, one},
      {"ru", {2, 3, 4, 22, 23, 24, 102}, few},
      {"ru", {0, 5, 11, 12, 13, 14, 19, 20, 25, 111, 112, 113, 114}, many},
      {"uk", {21}, one},
      {"uk", {112}, many},
      {"pl", {1}, one},
      {"pl", {21, 12, 0, 5}, many},
      {"pl", {22, 2, 104}, few},
  };
  for (const Case& c : cases) {
    for (std::uint64_t n : c.counts) EXPECT_EQ(plural_category(c.code, n), c.expected) << c.code << ' ' << n;
  }
}

TEST(I18nPlural, BuiltinFormsByCount) {
  TextSources none;
  EXPECT_EQ(lookup_plural(PluralTextId::toast_copied, 1, 0, none), "Copied {n} item");
  EXPECT_EQ(lookup_plural(PluralTextId::toast_copied, 0, 0, none), "Copied {n} items");
  EXPECT_EQ(lookup_plural(PluralTextId::toast_copied, 2, 0, none), "Copied {n} items");
  // Japanese always takes the other form.
  const auto& ja = kBuiltinPlurals[2][static_cast<std::size_t>(PluralTextId::toast_copied)];
  // Slot 4 holds the other form; comparing with the table leaves the wording free to change.
  EXPECT_EQ(lookup_plural(PluralTextId::toast_copied, 1, 2, none), ja[4]);
}

TEST(I18nPlural, PackFormFallsBackToItsOtherThenToEnglish) {
  LanguageTable ru = table_with({});
  set_form(ru, PluralTextId::toast_moved, PluralCategory::one, "ru one");
  set_form(ru, PluralTextId::toast_moved, PluralCategory::other, "ru other");
  // This text gets a few form and no other form, so remaining categories have nothing in the pack
  // to fall back on.
  set_form(ru, PluralTextId::toast_cut, PluralCategory::few, "ru few");
  std::vector<LanguagePack> packs{pack("ru", ru)};
  TextSources sources{{}, packs};

  // Language number 4 is the first pack, right after the built-in languages 0 to 3. The pack's tag
  // "ru" selects the rule, which makes 21 a one.
  EXPECT_EQ(lookup_plural(PluralTextId::toast_moved, 21, 4, sources), "ru one");
  EXPECT_EQ(lookup_plural(PluralTextId::toast_moved, 3, 4, sources), "ru other");  // few absent
  EXPECT_EQ(lookup_plural(PluralTextId::toast_cut, 22, 4, sources), "ru few");
  // Neither many nor other given: the English form of the category, which
  // for many is the English other form.
  EXPECT_EQ(lookup_plural(PluralTextId::toast_cut, 5, 4, sources), "Cut {n} items");
  // One is the English one form.
  EXPECT_EQ(lookup_plural(PluralTextId::toast_cut, 1, 4, sources), "Cut {n} item");
}

TEST(I18nPlural, OverrideUsesOnlyTheChosenForm) {
  LanguageTable en = table_with({});
  set_form(en, PluralTextId::toast_moved, PluralCategory::other, "moved many");
  // A single table is enough here: it sits at index 0, the number of English.
  std::vector<LanguageTable> overrides{en};
  TextSources sources{overrides, {}};
  EXPECT_EQ(lookup_plural(PluralTextId::toast_moved, 7, 0, sources), "moved many");
  // The override's other form never stands in for its missing one form.
  EXPECT_EQ(lookup_plural(PluralTextId::toast_moved, 1, 0, sources), "Moved {n} item");
}

}  // namespace
}  // namespace quorin::i18n
