/*
 * Checks how the focused tab's selection and cursor decide which paths reach the file clipboard
 * and which actions are enabled. A window state is built on a real temporary folder with two
 * files, and the tests then set selection and cursor directly on its active tab. Settings,
 * activity log and file clipboard are shared by the process, so the fixture resets them before it
 * builds the state.
 */
#include "app/actions/selection_paths.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/actions/action_enable_states.h"
#include "file_clipboard/file_clipboard.h"
#include "fs/english_texts.h"
#include "fs/locations/location.h"
#include "store/activity/activity_log.h"
#include "store/settings/settings_reset.h"
#include "support/temp_dir.h"
#include "ui/panes/pane.h"

namespace quorin::app {
namespace {

class SelectionPathsTest : public ::testing::Test {
 protected:
  SelectionPathsTest() {
    store::reset_all_settings_for_tests();
    store::reset_activity_log_for_tests();
    file_clipboard::clear_file_clipboard();
    dir.write("a/f1", "x");
    dir.write("a/f2", "x");
    ui = ui::new_ui_state(ctx, at("a"), [] {}, 800.0F);
  }
  ~SelectionPathsTest() override {
    file_clipboard::clear_file_clipboard();
    store::reset_all_settings_for_tests();
  }
  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }
  fs::FileTab& tab() { return ui::active_tab(ui::focused_pane(ui)); }

  testing::EnglishTexts english;
  testing::TempDir dir;
  fs::TabContext ctx;
  ui::UiState ui;
};

TEST_F(SelectionPathsTest, OnlyListedRealItemsAreCopied) {
  // With nothing selected the copy reports false and leaves the clipboard empty.
  EXPECT_FALSE(copy_selection(ui, false));
  EXPECT_FALSE(file_clipboard::read_file_clipboard());
  // a/gone was never written, so the tab does not list it: of the two selected paths only a/f2 is
  // copied.
  tab().selection = {at("a/f2"), at("a/gone")};
  EXPECT_EQ(selected_real_paths(ui), std::vector<std::string>{at("a/f2")});
  EXPECT_TRUE(copy_selection(ui, true));
  EXPECT_EQ(file_clipboard::read_file_clipboard(),
            (file_clipboard::FileClipboardContent{.paths = {at("a/f2")}, .cut = true}));
  EXPECT_EQ(focused_folder_path(ui), at("a"));
}

TEST_F(SelectionPathsTest, EnableStatesOfAFolderTab) {
  using namespace enable_bits;
  EXPECT_EQ(action_enable_states(ui), kFolderTab | kAbsoluteLocation);
  // The cursor alone, with no selection set, is enough for the selection actions.
  tab().cursor = at("a/f1");
  file_clipboard::set_file_clipboard({at("a/f1")}, false);
  EXPECT_EQ(action_enable_states(ui), kSelectionActions | kFolderTab | kAbsoluteLocation | kClipboardHasFiles);
}

}  // namespace
}  // namespace quorin::app
