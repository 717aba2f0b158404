/*
 * Writes real files to a temporary folder, reads it with read_language_files and checks the packs,
 * overrides and warnings that come out. The later tests pass that result on to the lookup
 * functions, so they cover the way from a file on disk to the text shown. Warnings are compared in
 * full and in order, and they include the notices of files that loaded well.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "i18n/builtin_tables.h"
#include "i18n/language.h"
#include "i18n/language_files.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "support/temp_dir.h"

namespace quorin::i18n {
namespace {

using quorin::testing::TempDir;

// Language numbers index the built-in tables, with English at 0. Custom packs are numbered after
// the four built-in languages, so pack 0 is 4 and pack 1 is 5.
constexpr std::uint32_t kDe = 1;
constexpr std::uint32_t kZh = 3;

std::string_view builtin(std::uint32_t language, TextId id) {
  return kBuiltinTexts[language][static_cast<std::size_t>(id)];
}

// Keeps the order of the packs, which matters because a pack's position becomes part of its
// language number.
std::vector<std::string> tags_of(const LanguageFiles& files) {
  std::vector<std::string> tags;
  for (const LanguagePack& pack : files.packs) tags.push_back(pack.tag);
  return tags;
}

TextSources sources_of(const LanguageFiles& files) { return {files.overrides, files.packs}; }

// Files must be added before read() is called, since each call reads the folder as it is at that
// moment.
class I18nLanguageFiles : public ::testing::Test {
 protected:
  std::string path_of(std::string_view name) const { return (dir.path() / name).string(); }
  std::filesystem::path add(std::string_view name, std::string_view content) const { return dir.write(name, content); }
  LanguageFiles read() const { return read_language_files(dir.path()); }
  TempDir dir;
};

TEST_F(I18nLanguageFiles, StemsDecideBetweenOverrideAndPackAndTheTagRules) {
  const std::string known = "this_pc = \"X\"\n";
  // One character over the limit for a tag and one exactly at it: the first is refused, the second
  // registered.
  const std::string stem36(36, 'a');
  const std::string stem35(35, 'b');
  // de.toml overrides the built-in language while DE.toml becomes a pack, because the match with
  // built-in codes is case-sensitive. fr.template.toml, notes.txt and es.TOML are passed over
  // without even a warning.
  for (std::string_view name : {"pt_BR.toml", "pt BR.toml", "de.toml", "DE.toml", "fr.template.toml", "notes.txt",
                                "es.TOML", "zh-Hant.toml"}) {
    add(name, known);
  }
  add(stem36 + ".toml", known);
  add(stem35 + ".toml", known);

  LanguageFiles files = read();
  // Files come in byte order of their names: upper case first, the blank before "_".
  EXPECT_EQ(tags_of(files), (std::vector<std::string>{"DE", stem35, "pt_BR", "zh-Hant"}));
  EXPECT_TRUE(files.overrides_present);
  // One line for each file that was considered, in file order, so refusals and successes are
  // interleaved.
  const std::vector<std::string> expected = {
      fmt::format("[i18n] 已注册自定义语言 `DE`（DE）：1 条生效，来自 {}", path_of("DE.toml")),
      fmt::format("[i18n] 跳过 {}：文件名不能当语言标签（太长，BCP-47 语言标签不会超过 35 字符）",
                  path_of(stem36 + ".toml")),
      fmt::format("[i18n] 已注册自定义语言 `{}`（{}）：1 条生效，来自 {}", stem35, stem35, path_of(stem35 + ".toml")),
      fmt::format("[i18n] 已加载 de 的覆盖 {}：1 条生效", path_of("de.toml")),
      fmt::format("[i18n] 跳过 {}：文件名不能当语言标签（只允许 ASCII 字母 / 数字 / 连字符 / 下划线）",
                  path_of("pt BR.toml")),
      fmt::format("[i18n] 已注册自定义语言 `pt_BR`（pt_BR）：1 条生效，来自 {}", path_of("pt_BR.toml")),
      fmt::format("[i18n] 已注册自定义语言 `zh-Hant`（zh-Hant）：1 条生效，来自 {}", path_of("zh-Hant.toml")),
  };
  EXPECT_EQ(files.warnings, expected);
}

TEST_F(I18nLanguageFiles, BadFilesCostOnlyThemselves) {
  // The first line is valid on its own, but the error in the second drops the whole file, so
  // this_pc is not taken from it.
  add("a_syntax.toml", "this_pc = \"fine\"\nmonth_1 = \"bad \\q\"\n");
  // Names do not count as matches, so the file has none and gives no pack.
  add("b_unknown.toml", "lang_self_name = \"Nur Name\"\nlang_english_name = \"Name only\"\nnot_a_key = \"x\"\n");
  // A lone E9 byte is é in Latin-1 but not valid UTF-8, and the file is reported as unreadable.
  add("c_latin1.toml", "this_pc = \"caf\xE9\"\n");
  dir.mkdir("d_folder.toml");
  // Starts with a UTF-8 byte order mark, which must be dropped or it would become part of the
  // first key.
  add("e_good.toml", "\xEF\xBB\xBFthis_pc = \"good\"\n");
  // Unlike a pack without matches, an override without matches is reported as loaded with 0
  // entries, yet it does not set overrides_present.
  add("en.toml", "# nothing known\nnot_a_key = \"x\"\n");
  // Neither may hold the start: a pipe with no writer, a file without end.
  ASSERT_EQ(::mkfifo(path_of("f_pipe.toml").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", path_of("g_zero.toml"));

  LanguageFiles files = read();
  EXPECT_EQ(tags_of(files), std::vector<std::string>{"e_good"});
  EXPECT_FALSE(files.overrides_present);  // the en file matched nothing
  const std::vector<std::string> expected = {
      fmt::format("[i18n] 语言文件 {} 有语法错，整份忽略——第 2 行：不支持的转义 `\\q`（只支持 \\\" \\\\ \\n \\t）",
                  path_of("a_syntax.toml")),
      fmt::format("[i18n] 跳过 {}：没有一条 key 认得出来（key 名要与导出的模板一致）", path_of("b_unknown.toml")),
      fmt::format("[i18n] 语言文件读不了：{}", path_of("c_latin1.toml")),
      fmt::format("[i18n] 语言文件读不了：{}", path_of("d_folder.toml")),
      fmt::format("[i18n] 已注册自定义语言 `e_good`（e_good）：1 条生效，来自 {}", path_of("e_good.toml")),
      fmt::format("[i18n] 已加载 en 的覆盖 {}：0 条生效", path_of("en.toml")),
      fmt::format("[i18n] 语言文件读不了：{}", path_of("f_pipe.toml")),
      fmt::format("[i18n] 语言文件读不了：{}", path_of("g_zero.toml")),
  };
  EXPECT_EQ(files.warnings, expected);
}

TEST_F(I18nLanguageFiles, TheThirtyThirdPackIsNotRegistered) {
  // Zero-padded numbers make byte order equal to numeric order: p00 to p31 fill the 32 places and
  // p32 is the one left over. Without the padding p10 would come before p2.
  for (int i = 0; i < 33; ++i) add(fmt::format("p{:02}.toml", i), "this_pc = \"x\"\n");
  LanguageFiles files = read();
  ASSERT_EQ(files.packs.size(), kMaxLanguagePacks);
  EXPECT_EQ(files.packs.back().tag, "p31");
  EXPECT_EQ(files.warnings.back(), fmt::format("[i18n] 自定义语言已达上限 32 门，忽略 {}", path_of("p32.toml")));
}

TEST_F(I18nLanguageFiles, NoFolderGivesNothingSilently) {
  // No folder configured and a folder that does not exist are treated alike: an empty result
  // without a warning.
  for (const LanguageFiles& files : {read_language_files(std::nullopt), read_language_files(dir.path() / "missing")}) {
    EXPECT_TRUE(files.packs.empty());
    EXPECT_FALSE(files.overrides_present);
    EXPECT_TRUE(files.warnings.empty());
  }
}

TEST_F(I18nLanguageFiles, AnOverrideChangesOnlyItsTextsInItsLanguage) {
  add("zh.toml", "this_pc = \"我的电脑\"\nlang_self_name = \"简体中文\"\n");
  add("en.toml", "trash_view = \"Bin\"\n");
  LanguageFiles files = read();
  ASSERT_TRUE(files.overrides_present);
  const TextSources sources = sources_of(files);
  EXPECT_EQ(lookup_text(TextId::this_pc, kZh, sources), "我的电脑");
  EXPECT_EQ(lookup_text(TextId::trash_view, kZh, sources), builtin(kZh, TextId::trash_view));
  // The zh file sets this_pc too, but English keeps its own text: an override does not leak into
  // another language.
  EXPECT_EQ(lookup_text(TextId::this_pc, 0, sources), builtin(0, TextId::this_pc));
  EXPECT_EQ(lookup_text(TextId::trash_view, 0, sources), "Bin");
  // German has its own text and does not pick up the "Bin" set for English.
  EXPECT_EQ(lookup_text(TextId::trash_view, kDe, sources), builtin(kDe, TextId::trash_view));
  // The name is put together from two sources: the own name from the override and the English name
  // from the built-in data.
  EXPECT_EQ(language_display_name({LanguageKind::Zh, 0}, sources), "简体中文 (Simplified Chinese)");
}

TEST_F(I18nLanguageFiles, PluralCategoriesReachTheirForms) {
  add("en.toml", "toast_copied.one = \"Took one\"\n");
  add("ru.toml", "toast_copied.few = \"{n} few\"\ntoast_copied.other = \"{n} other\"\n");
  LanguageFiles files = read();
  const TextSources sources = sources_of(files);
  EXPECT_EQ(lookup_plural(PluralTextId::toast_copied, 1, 0, sources), "Took one");
  // Only "one" was overridden. In English 2 falls under "other", which still comes from the
  // built-in table. The lookup returns the pattern with {n} not yet filled in.
  EXPECT_EQ(lookup_plural(PluralTextId::toast_copied, 2, 0, sources), "Copied {n} items");
  const std::uint32_t ru = language_number(*language_by_code("ru", sources));
  // Russian plural rules put 3 under "few" and 5 under "many". The file has no "many", so 5 takes
  // the pack's own "other" rather than the English text.
  EXPECT_EQ(lookup_plural(PluralTextId::toast_copied, 3, ru, sources), "{n} few");
  EXPECT_EQ(lookup_plural(PluralTextId::toast_copied, 5, ru, sources), "{n} other");  // many absent
}

TEST_F(I18nLanguageFiles, APackChosenByItsTagShowsItsTextsAndFallsBackToEnglish) {
  // Sorts before fr_CA and takes pack index 0. The pack under test thus gets index 1, and a lookup
  // that ignored the index would return "b".
  add("b.toml", "this_pc = \"b\"\n");
  add("fr_CA.toml",
      "lang_self_name = \"Français (Canada)\"\nlang_english_name = \"Canadian French\"\nthis_pc = \"Ce PC\"\n");
  LanguageFiles files = read();
  const TextSources sources = sources_of(files);
  ASSERT_EQ(tags_of(files), (std::vector<std::string>{"b", "fr_CA"}));
  EXPECT_EQ(files.packs[1].own_name, "Français (Canada)");
  EXPECT_EQ(files.packs[1].english_name, "Canadian French");
  // A name missing from the file stays empty here; the tag is not copied into it.
  EXPECT_EQ(files.packs[0].english_name, std::nullopt);

  std::optional<Language> chosen = language_by_code("fr_CA", sources);
  ASSERT_EQ(chosen, (Language{LanguageKind::Custom, 1}));
  // Four built-in languages plus pack index 1.
  EXPECT_EQ(language_number(*chosen), 5u);
  EXPECT_EQ(lookup_text(TextId::this_pc, 5, sources), "Ce PC");
  // The pack has no trash_view, so the built-in English text is shown.
  EXPECT_EQ(lookup_text(TextId::trash_view, 5, sources), builtin(0, TextId::trash_view));
}

}  // namespace
}  // namespace quorin::i18n
