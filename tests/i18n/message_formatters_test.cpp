/*
 * Checks the finished sentences that the message formatters build from counts, names and flags.
 * The fixture sets English before each test, because the formatters take no language argument and
 * read the current one. Most cases sit at the edge between two wordings, such as 0, 1 and 2. The
 * tag import test changes the language for each row to compare word order and plural forms.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "i18n/current_language_guard.h"
#include "i18n/language.h"
#include "i18n/message_formatters.h"

namespace quorin::i18n {
namespace {

class I18nMessage : public ::testing::Test {
 protected:
  void SetUp() override { set_language({LanguageKind::En, 0}); }
  // As a member, the guard is built before SetUp changes the language and destroyed after the test
  // body has run.
  testing::CurrentLanguageGuard guard_;
};

TEST_F(I18nMessage, FooterFilterCountsAndPlus) {
  EXPECT_EQ(msg_footer_filter(1, false, 0), "Filter 1 file..");
  EXPECT_EQ(msg_footer_filter(0, false, 0), "Filter 0 files..");
  // A lower-bound total always takes the plural form, even for 1.
  EXPECT_EQ(msg_footer_filter(1000, true, 0), "Filter 1000+ files..");
  EXPECT_EQ(msg_footer_filter(1, true, 0), "Filter 1+ files..");
  // A selection count above zero is put in front; with 0, as above, the prefix is left out
  // entirely.
  EXPECT_EQ(msg_footer_filter(12, false, 3), "3 selected · Filter 12 files..");
}

TEST_F(I18nMessage, CountedMessagesFillTheChosenForm) {
  EXPECT_EQ(msg_toast_copied(1), "Copied 1 item");
  // The largest 64-bit unsigned value must print in full, neither wrapping nor turning negative.
  EXPECT_EQ(msg_toast_copied(18446744073709551615u), "Copied 18446744073709551615 items");
  EXPECT_EQ(msg_toast_files_tagged("Red", 1), "Tagged 1 item with \"Red\"");
  // A tag name that looks like a placeholder stays as typed. Were it expanded, this would read:
  // with "2".
  EXPECT_EQ(msg_toast_files_tagged("{n}", 2), "Tagged 2 items with \"{n}\"");
  EXPECT_EQ(msg_transfer_pill(2, "3 MB/s"), "2 tasks · 3 MB/s");
  EXPECT_EQ(msg_toast_moved_partial(4, 1), "Moved 4, 1 failed");
}

TEST_F(I18nMessage, VariantsChosenByCountOrFlag) {
  // Zero has a sentence of its own instead of "Cleaned up 0".
  EXPECT_EQ(msg_toast_tags_cleaned(0), "No stale tag references found");
  EXPECT_EQ(msg_toast_tags_cleaned(1), "Cleaned up 1 stale tag reference");
  EXPECT_EQ(msg_toast_tag_deleted("Work", 0), "Deleted tag \"Work\"");
  // The clause about files appears only when the tag was removed from some.
  EXPECT_EQ(msg_toast_tag_deleted("Work", 5), "Deleted tag \"Work\" and removed it from 5 files");
  EXPECT_EQ(msg_toast_usercmd_exit_failed("zip", 1), "“zip” failed");
  // The number is a count of failed processes, named in the text once there is more than one.
  EXPECT_EQ(msg_toast_usercmd_exit_failed("zip", 2), "“zip” failed (2 processes)");
  EXPECT_EQ(msg_toast_layout_deleted("Work", false), "Deleted layout \"Work\"");
  EXPECT_EQ(msg_toast_layout_deleted("Work", true), "Deleted \"Work\" — window kept, back to unnamed state");
}

// The tag import counts tags and files apart: each noun follows its own
// number, and a language whose files come first keeps its order.
TEST_F(I18nMessage, TagImportCountsTagsAndFilesApart) {
  struct Case {
    LanguageKind language;
    std::uint64_t tags;
    std::uint64_t files;
    const char* text;
  };
  // The rows with 1 and 2 swapped catch a noun that follows the wrong number: {De, 1, 2} needs
  // "Tag" with "Dateien", {De, 2, 1} needs "Tags" with "Datei". Japanese and Chinese name the
  // files first, so filling by position would exchange the counts.
  for (const Case& c : std::initializer_list<Case>{
           {LanguageKind::En, 1, 1, "Imported 1 tag across 1 file from file metadata"},
           {LanguageKind::En, 1, 2, "Imported 1 tag across 2 files from file metadata"},
           {LanguageKind::En, 2, 1, "Imported 2 tags across 1 file from file metadata"},
           {LanguageKind::En, 0, 3, "Imported 0 tags across 3 files from file metadata"},
           {LanguageKind::De, 1, 2, "1 Tag für 2 Dateien aus Dateimetadaten importiert"},
           {LanguageKind::De, 2, 1, "2 Tags für 1 Datei aus Dateimetadaten importiert"},
           {LanguageKind::Ja, 2, 1, "ファイルのメタデータから 1 個のファイルにわたる 2 個のタグを読み込みました"},
           {LanguageKind::Zh, 1, 2, "已从文件元数据导入 2 个文件上的 1 个标签"},
       }) {
    set_language({c.language, 0});
    EXPECT_EQ(msg_toast_finder_tags_imported(c.tags, c.files), c.text) << c.tags << " tags, " << c.files << " files";
  }
}

TEST_F(I18nMessage, SmallLookups) {
  EXPECT_EQ(tag_color_name(0), "Red");
  EXPECT_EQ(tag_color_name(6), "Gray");
  // Colors run from 0 to 6; 7 is the first index past them and gets the fallback name.
  EXPECT_EQ(tag_color_name(7), "Untitled Tag");
  EXPECT_EQ(drag_action_text(0), "Copy");
  EXPECT_EQ(drag_action_text(1), "Move");
  EXPECT_EQ(drag_action_text(2), "Ask");
}

}  // namespace
}  // namespace quorin::i18n
