/*
 * Checks that a folder left in ui.pending_open_folder opens in the focused pane and is then spent.
 * The language export sets the field, open_pending_folder consumes it, and the tab's location
 * shows the outcome. The activity log lives outside the window, so it is reset around a test.
 */
#include "ui/window/actions/pending_open_folder.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "store/activity/activity_log.h"
#include "support/ui_window_fixture.h"
#include "ui/window/palette_services/language_export.h"

namespace quorin::ui {
namespace {

class PendingOpenFolderTest : public quorin::testing::UiWindowTest {
 protected:
  PendingOpenFolderTest() {
    store::reset_activity_log_for_tests();
    dir.mkdir("start");
    open_window(at("start"));
  }
  ~PendingOpenFolderTest() override { store::reset_activity_log_for_tests(); }
};

// The export leaves its folder for the notice's button, which opens it in
// the focused pane once.
TEST_F(PendingOpenFolderTest, TheExportsFolderOpensInTheFocusedPaneOnce) {
  export_language_templates_for(ui, i18n::Language{.kind = i18n::LanguageKind::En, .pack_index = 0}, dir.path());
  const std::string locales = (dir.path() / "locales").string();
  ASSERT_EQ(ui.pending_open_folder, locales);
  EXPECT_TRUE(open_pending_folder(ui, ctx));
  EXPECT_EQ(tab().location, locales);
  EXPECT_FALSE(open_pending_folder(ui, ctx));
}

TEST_F(PendingOpenFolderTest, AFolderGoneSinceOrAFailedExportOpensNothing) {
  // This folder was never created, so the call returns false and the tab stays on start.
  ui.pending_open_folder = at("gone");
  EXPECT_FALSE(open_pending_folder(ui, ctx));
  EXPECT_EQ(tab().location, at("start"));
  // With no target folder the export fails and must leave nothing waiting to be opened.
  export_language_templates_for(ui, i18n::Language{.kind = i18n::LanguageKind::En, .pack_index = 0}, std::nullopt);
  EXPECT_FALSE(ui.pending_open_folder);
}

}  // namespace
}  // namespace quorin::ui
