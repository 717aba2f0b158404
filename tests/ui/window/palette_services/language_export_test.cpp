/*
 * Exports language templates into a temporary folder and follows the report through both of its
 * outlets. The export returns the id of an activity log entry, which is read back for counts and
 * paths, and it queues one notice, which notice_toast turns into a toast. One test lets the export
 * succeed and the other makes it fail.
 */
#include "ui/window/palette_services/language_export.h"

#include <gtest/gtest.h>

#include "ops/jobs/activity_notice.h"
#include "store/activity/activity_log.h"
#include "support/temp_dir.h"
#include "ui/window/intake/notice_toast.h"

namespace quorin::ui {
namespace {

using quorin::testing::TempDir;

// The log and the notice queue are shared by the whole process, so both are emptied before and
// after each test. Otherwise the checks for exactly one notice could count a leftover.
class LanguageExport : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    store::reset_activity_log_for_tests();
    (void)ops::take_activity_notices();
  }
  TempDir data;
};

// The entry names the folder and the files, so its location link opens
// them; the toast counts the templates.
TEST_F(LanguageExport, AWrittenExportLeavesAnEntryWithItsFolderAndToast) {
  const auto recorded =
      export_language_templates_reported(i18n::Language{.kind = i18n::LanguageKind::De, .pack_index = 0}, data.path());
  ASSERT_TRUE(recorded.recorded);
  const std::optional<store::ActivityEntry> entry = store::activity_entry(recorded.id);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->kind, store::ActivityKind::locale_out);
  // Exporting for German writes two files, the English template and the German one.
  EXPECT_EQ(entry->succeeded, 2U);
  EXPECT_EQ(entry->failed, 0U);
  EXPECT_EQ(entry->folder, (data.path() / "locales").string());
  EXPECT_EQ(entry->names, (std::vector<std::string>{(data.path() / "locales" / "en.template.toml").string(),
                                                    (data.path() / "locales" / "de.template.toml").string()}));
  const auto notices = ops::take_activity_notices();
  ASSERT_EQ(notices.size(), 1U);
  const auto toast = notice_toast(notices.front());
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->kind, ToastKind::Accent);
}

TEST_F(LanguageExport, AFailedExportLeavesAFailureEntryAndToast) {
  // A plain file takes the name the export needs for its folder, so the templates cannot be
  // written.
  data.write("locales", "");
  const auto recorded = export_language_templates_reported(i18n::Language{}, data.path());
  ASSERT_TRUE(recorded.recorded);
  const std::optional<store::ActivityEntry> entry = store::activity_entry(recorded.id);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->succeeded, 0U);
  // The failure counts once for the whole export, not once per template.
  EXPECT_EQ(entry->failed, 1U);
  const auto notices = ops::take_activity_notices();
  ASSERT_EQ(notices.size(), 1U);
  const auto toast = notice_toast(notices.front());
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->kind, ToastKind::Error);
}

}  // namespace
}  // namespace quorin::ui
