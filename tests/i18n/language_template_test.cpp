/*
 * Checks the templates that translators start from, mainly by a round trip: the generated text is
 * parsed, applied to an empty table and compared with the built-in data. The escaping and the
 * fixed parts of the header are tested separately.
 */
#include "i18n/language_template.h"

#include <gtest/gtest.h>

#include <string>

#include "i18n/builtin_tables.h"
#include "i18n/language_file_apply.h"
#include "i18n/language_file_parse.h"

namespace quorin::i18n {
namespace {

// The four are tab, newline, quote and backslash, the same ones the parser can read back. A
// carriage return and non-ASCII text pass through as they are.
TEST(I18nLanguageTemplate, EscapesTheFourSpecialCharactersOnly) {
  struct Case {
    std::string_view text;
    std::string_view escaped;
  };
  const Case cases[] = {
      {"a\tb", "a\\tb"},           {"line\nnext", "line\\nnext"}, {"say \"hi\"", "say \\\"hi\\\""},
      {"C:\\dir", "C:\\\\dir"},    {"{n} % 한국어\r", "{n} % 한국어\r"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(escape_toml_string(c.text), c.escaped) << c.text;
}

// Every text and every plural form of each built-in language survives the
// trip through its template: the file parses, every assignment but the two
// names names a known key, and what it sets is the built-in text.
TEST(I18nLanguageTemplate, EveryBuiltInTextReadsBackUnchanged) {
  for (const LanguageKind kind : {LanguageKind::En, LanguageKind::De, LanguageKind::Ja, LanguageKind::Zh}) {
    const Language language{.kind = kind, .pack_index = 0};
    // The enumerator's value is used as the index into the built-in tables, so both must keep the
    // same order.
    const std::size_t index = static_cast<std::size_t>(kind);
    const std::string text = language_template_text(language);
    const auto entries = parse_language_file(text);
    ASSERT_TRUE(entries) << entries.error();
    LanguageTable table;
    // The two name lines are parsed as entries but not counted when applied. A key the tables do
    // not know would lower the count further and fail here.
    EXPECT_EQ(apply_language_file(table, *entries), entries->size() - 2) << language_code(language);
    EXPECT_EQ(table.own_name, std::string(language_own_name(language)));
    EXPECT_EQ(table.english_name, std::string(language_english_name(language)));
    for (std::size_t id = 0; id < kTextCount; ++id) {
      ASSERT_EQ(table.texts[id], std::string(kBuiltinTexts[index][id])) << kTextKeys[id];
    }
    for (std::size_t id = 0; id < kPluralTextCount; ++id) {
      const PluralForms& forms = kBuiltinPlurals[index][id];
      // Index 4 is "other", which the template must contain for each plural key because the
      // remaining forms fall back to it.
      ASSERT_EQ(table.plurals[id][4], std::string(forms[4])) << kPluralKeys[id];
      for (std::size_t form = 0; form < 4; ++form) {
        // A form is written only where it differs from "other".
        const std::optional<std::string> expected =
            forms[form] == forms[4] ? std::nullopt : std::optional<std::string>(forms[form]);
        // An omitted form must stay empty after the round trip. Nothing is lost by that, since a
        // lookup then takes "other", which has the same text.
        EXPECT_EQ(table.plurals[id][form], expected) << kPluralKeys[id] << " form " << form;
      }
    }
  }
}

TEST(I18nLanguageTemplate, NamesTheLanguageAndVersionInItsHeader) {
  const std::string text = language_template_text(Language{.kind = LanguageKind::De, .pack_index = 0});
  EXPECT_TRUE(text.starts_with("# ── quorin 界面文案模板 / UI string template"));
  // The search text stops right before the version, so a new release does not break the test.
  EXPECT_NE(text.find("\n# 底本 / Source text : Deutsch (de)\n# 生成自 / Generated : quorin "), std::string::npos);
  EXPECT_NE(text.find("\nlang_self_name = \"Deutsch\"\n\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\"\n"));
  // A name of this form is ignored by the folder reader, as fr.template.toml shows in the language
  // files test, so a template takes effect only once it is renamed.
  EXPECT_EQ(language_template_name(Language{.kind = LanguageKind::Zh, .pack_index = 0}), "zh.template.toml");
}

}  // namespace
}  // namespace quorin::i18n
