/*
 * Runs parse_language_file on strings in memory. A good text must give the exact list of entries
 * with key, category, unescaped value and line number; a bad one must give exactly one error
 * message and no entries. Messages are compared word for word, so a change of wording in the
 * parser has to be repeated here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/language_file_parse.h"

namespace quorin::i18n {
namespace {

TEST(I18nLanguageFileParse, ReadsAssignmentsCommentsAndEscapes) {
  const std::string text =
      "# a comment line\r\n"
      "\n"
      "  this_pc = \"Mein PC\"  \r\n"
      "\t# indented comment\n"
      "toast_copied.few=\"{n} Dateien\"\n"
      "month_1 = \"a \\\"q\\\" b\\\\c\\nd\\te # not a comment\"\n"
      "lang_self_name = \"\u3000Deutsch\"\u3000\n"
      "ctxmenu_copy = \"\"\n";
  auto parsed = parse_language_file(text);
  ASSERT_TRUE(parsed) << parsed.error();
  const std::vector<LanguageEntry> expected = {
      {"this_pc", std::nullopt, "Mein PC", 3},
      {"toast_copied", PluralCategory::few, "{n} Dateien", 5},
      {"month_1", std::nullopt, "a \"q\" b\\c\nd\te # not a comment", 6},
      // The ideographic space inside the quotes stays; the one after them is
      // trimmed away as white space.
      {"lang_self_name", std::nullopt, "\u3000Deutsch", 7},
      {"ctxmenu_copy", std::nullopt, "", 8},
  };
  EXPECT_EQ(*parsed, expected);
}

TEST(I18nLanguageFileParse, EveryCategoryIsRecognised) {
  auto parsed = parse_language_file("k.one = \"1\"\nk.two = \"2\"\nk.few = \"3\"\nk.many = \"4\"\nk.other = \"5\"\n");
  ASSERT_TRUE(parsed) << parsed.error();
  ASSERT_EQ(parsed->size(), 5u);
  // Also fixes the numeric order of PluralCategory: one is 0 and other is 4. Code that indexes
  // plural forms by number relies on it.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ((*parsed)[i].category, static_cast<PluralCategory>(i));
}

TEST(I18nLanguageFileParse, FirstBadLineRejectsTheFileWithItsMessage) {
  struct Case {
    std::string text;
    std::string error;
  };
  // The category is whatever follows the first dot, so "few.x" is reported whole. In the case
  // ending in abc\" the last quote is escaped and closes nothing, hence "not closed". An unknown
  // escape is quoted as a full character, as é shows, not as its first byte.
  const Case cases[] = {
      {"this_pc \"PC\"", "第 1 行：缺 `=`：this_pc \"PC\""},
      {"  = \"PC\"", "第 1 行：key 为空"},
      {"toast_copied.several = \"x\"",
       "第 1 行：`several` 不是 CLDR 复数分类（one/two/few/many/other）：toast_copied.several"},
      {"toast_copied.few.x = \"x\"", "第 1 行：`few.x` 不是 CLDR 复数分类（one/two/few/many/other）：toast_copied.few.x"},
      {"toast_copied. = \"x\"", "第 1 行：`` 不是 CLDR 复数分类（one/two/few/many/other）：toast_copied."},
      {".few = \"x\"", "第 1 行：key 形态非法：.few"},
      {"This_pc = \"x\"", "第 1 行：key 只允许小写字母 / 数字 / 下划线（key 会变成程序里的函数名）：This_pc"},
      {"this-pc.one = \"x\"",
       "第 1 行：key 只允许小写字母 / 数字 / 下划线（key 会变成程序里的函数名）：this-pc.one"},
      {"this_pc = PC", "第 1 行：值必须用双引号包裹：PC"},
      {"this_pc = \"", "第 1 行：值必须用双引号包裹：\""},
      {"this_pc =", "第 1 行：值必须用双引号包裹："},
      {"this_pc = 'PC'", "第 1 行：值必须用双引号包裹：'PC'"},
      {"this_pc = \"a\\qb\"", "第 1 行：不支持的转义 `\\q`（只支持 \\\" \\\\ \\n \\t）"},
      {"this_pc = \"a\\éb\"", "第 1 行：不支持的转义 `\\é`（只支持 \\\" \\\\ \\n \\t）"},
      {"this_pc = \"a\\", "第 1 行：反斜杠后缺转义字符"},
      {"this_pc = \"abc", "第 1 行：字符串未闭合"},
      {"this_pc = \"abc\\\"", "第 1 行：字符串未闭合"},
      {"this_pc = \"PC\" # mine", "第 1 行：字符串结束后有多余内容：# mine"},
      {"this_pc = \"PC\"\"", "第 1 行：字符串结束后有多余内容：\""},
      // Line numbers count blank and comment lines; the good lines before
      // the bad one do not save the file.
      {"# header\n\nthis_pc = \"ok\"\r\nmonth_1 = \"bad \\q\"\nmonth_2 = \"ok\"", "第 4 行：不支持的转义 `\\q`（只支持 \\\" \\\\ \\n \\t）"},
  };
  for (const Case& c : cases) {
    auto parsed = parse_language_file(c.text);
    // Stops at the first text that parses by mistake, because error() may be read only when there
    // is no value.
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_EQ(parsed.error(), c.error) << c.text;
  }
}

// Empty input is a success with no entries; whether such a file is of use is left to the caller.
TEST(I18nLanguageFileParse, EmptyTextHasNoEntries) {
  auto parsed = parse_language_file("");
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(parsed->empty());
}

}  // namespace
}  // namespace quorin::i18n
