/*
 * Checks which selected paths reach the file clipboard and which enable bits a folder tab reports.
 * The clipboard and the activity log are shared by the process, so the fixture clears both before
 * it opens the window and clears the clipboard again at the end.
 */
#include "ui/window/actions/selection_paths.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/window/actions/action_enable_states.h"
#include "file_clipboard/file_clipboard.h"
#include "fs/locations/location.h"
#include "store/activity/activity_log.h"
#include "support/temp_dir.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {
namespace {

class SelectionPathsTest : public quorin::testing::UiWindowTest {
 protected:
  SelectionPathsTest() {
    store::reset_activity_log_for_tests();
    file_clipboard::clear_file_clipboard();
    dir.write("a/f1", "x");
    dir.write("a/f2", "x");
    open_window(at("a"));
  }
  ~SelectionPathsTest() override { file_clipboard::clear_file_clipboard(); }
};

TEST_F(SelectionPathsTest, OnlyListedRealItemsAreCopied) {
  EXPECT_FALSE(copy_selection(ui, false));
  EXPECT_FALSE(file_clipboard::read_file_clipboard());
  // a/gone was never written, so no row lists it and the copy must leave it out.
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
  tab().cursor = at("a/f1");
  file_clipboard::set_file_clipboard({at("a/f1")}, false);
  // The selection is still empty: the cursor item alone is enough to enable the selection actions.
  EXPECT_EQ(action_enable_states(ui), kSelectionActions | kFolderTab | kAbsoluteLocation | kClipboardHasFiles);
}

}  // namespace
}  // namespace quorin::ui
