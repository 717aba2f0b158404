/*
 * Checks the export of language templates into the "locales" folder of a data folder, and that an
 * exported template can be turned into a working language. The result lists the folder, the files
 * written and the errors, and the tests compare it with what is really on disk. A test that needs
 * a data folder makes its own temporary one, so no files carry over.
 */
#include "store/locales/language_templates.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <fstream>
#include <string>

#include "i18n/language_files.h"
#include "i18n/text_lookup.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

using i18n::Language;
using i18n::LanguageKind;
using quorin::testing::read_file;
using quorin::testing::TempDir;

// A directory iterator promises no order, so the names are sorted to compare with a fixed list.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

// The mask drops the file type bits, so a plain file with mode 0600 compares equal to 0600. If
// stat fails, the test is marked as failed and the zeroed struct gives 0.
mode_t mode_of(const std::filesystem::path& path) {
  struct stat st{};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

TEST(StoreLanguageTemplates, EnglishAndTheCurrentBuiltInLanguageAreWritten) {
  struct Case {
    Language current;
    std::vector<std::string> files;
  };
  // With English as the current language its template is written once, not twice. A custom
  // language adds no template of its own.
  const Case cases[] = {
      {Language{.kind = LanguageKind::En, .pack_index = 0}, {"en.template.toml"}},
      {Language{.kind = LanguageKind::De, .pack_index = 0}, {"de.template.toml", "en.template.toml"}},
      {Language{.kind = LanguageKind::Ja, .pack_index = 0}, {"en.template.toml", "ja.template.toml"}},
      {Language{.kind = LanguageKind::Custom, .pack_index = 0}, {"en.template.toml"}},
  };
  for (const Case& c : cases) {
    const TempDir data;
    const TemplateExport exported = export_language_templates(c.current, data.path());
    EXPECT_TRUE(exported.errors.empty());
    // An ASSERT, because the optional folder is dereferenced right below.
    ASSERT_EQ(exported.folder, data.path() / "locales");
    EXPECT_EQ(names_in(*exported.folder), c.files);
    EXPECT_EQ(exported.written.size(), c.files.size());
    // The folder is made private like the data folder; files are the user's alone.
    EXPECT_EQ(mode_of(*exported.folder), 0700U);
    for (const auto& file : exported.written) EXPECT_EQ(mode_of(file), 0600U);
  }
}

// The way a translator uses a template: renamed to a tag of their own, two
// texts changed, it loads as a custom language with every key it lists.
TEST(StoreLanguageTemplates, ARenamedTemplateLoadsAsACustomLanguage) {
  const TempDir data;
  const TemplateExport exported = export_language_templates(Language{}, data.path());
  ASSERT_EQ(exported.written.size(), 1U);
  std::string text = read_file(exported.written.front());
  const auto replace_line = [&](std::string_view key, std::string_view value) {
    // The leading line break ties the key to the start of a line, so the tail of a longer key does
    // not match.
    const std::string head = "\n" + std::string(key) + " = \"";
    const std::size_t at = text.find(head);
    // A failed ASSERT leaves just the lambda, not the test around it.
    ASSERT_NE(at, std::string::npos) << key;
    // The search starts one past the match, since the match itself begins with a line break and
    // would be found again. The replacement brings that break back through head.
    const std::size_t end = text.find('\n', at + 1);
    text.replace(at, end - at, head + std::string(value) + "\"");
  };
  replace_line("lang_self_name", "한국어");
  replace_line("this_pc", "내 PC");
  // Counts the lines that hold a text: not blank, not a comment, and not one of the "lang_" lines
  // that describe the language itself.
  const std::size_t key_lines = static_cast<std::size_t>(std::ranges::count_if(
      text | std::views::split('\n'), [](auto line) {
        const std::string_view l(line.begin(), line.end());
        return !l.empty() && !l.starts_with('#') && !l.starts_with("lang_");
      }));
  // The template goes away so that ko.toml is the sole file in the folder and the one pack must
  // come from it.
  std::filesystem::remove(exported.written.front());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the folder is read.
  std::ofstream(*exported.folder / "ko.toml") << text;

  const i18n::LanguageFiles files = i18n::read_language_files(exported.folder);
  ASSERT_EQ(files.packs.size(), 1U);
  const i18n::LanguagePack& pack = files.packs.front();
  EXPECT_EQ(pack.tag, "ko");
  EXPECT_EQ(pack.own_name, "한국어");
  EXPECT_EQ(pack.table.texts.at(static_cast<std::size_t>(i18n::TextId::this_pc)), "내 PC");
  // Even a file that loads well leaves one message, which tells how many texts took effect. The
  // colon before the number and the blank after it keep 12 from matching inside 112.
  ASSERT_EQ(files.warnings.size(), 1U);
  EXPECT_NE(files.warnings.front().find("：" + std::to_string(key_lines) + " 条生效"), std::string::npos)
      << files.warnings.front();
}

// A file where the folder should be: nothing is written, nothing replaced.
TEST(StoreLanguageTemplates, ALocalesPathThatIsAFileWritesNothing) {
  const TempDir data;
  data.write("locales", "mine");
  const TemplateExport exported = export_language_templates(Language{.kind = LanguageKind::Zh, .pack_index = 0},
                                                            data.path());
  EXPECT_TRUE(exported.written.empty());
  EXPECT_EQ(exported.errors.size(), 2U);
  EXPECT_EQ(read_file(data.path() / "locales"), "mine");
  // The blocking file is still the sole thing in the data folder, so no template was put beside it
  // either.
  EXPECT_EQ(names_in(data.path()), std::vector<std::string>{"locales"});
}

TEST(StoreLanguageTemplates, NoDataFolderWritesNothing) {
  const TemplateExport exported = export_language_templates(Language{}, std::nullopt);
  EXPECT_FALSE(exported.folder);
  EXPECT_TRUE(exported.written.empty());
  EXPECT_EQ(exported.errors.size(), 1U);
}

}  // namespace
}  // namespace quorin::store
