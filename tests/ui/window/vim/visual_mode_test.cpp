/*
 * Drives visual mode on a real folder: starting it sets an anchor at the cursor, and extending it
 * selects the rows between anchor and cursor on top of what was selected before. Cursor moves
 * alone change no selection here, so each move is followed by an extend call. Taking the anchor
 * ends this, either restoring the earlier selection or keeping the new one.
 */
#include "ui/window/vim/visual_mode.h"

#include <string>

#include <gtest/gtest.h>

#include "support/ui_window_fixture.h"
#include "ui/window/actions/cursor_actions.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// Folder "a" with the files f1 ... f5, f5 selected before visual mode.
class VisualModeTest : public quorin::testing::UiWindowTest {
 protected:
  VisualModeTest() {
    for (const char* name : {"a/f1", "a/f2", "a/f3", "a/f4", "a/f5"}) dir.write(name, "x");
    open_window(at("a"));
    tab().selection = {at("a/f5")};
  }

  // Strips the folder from each path and joins the names with spaces, so "f1 f5" stands for two
  // selected files.
  std::string selected() {
    std::string out;
    for (const auto& path : tab().selection) out += (out.empty() ? "" : " ") + path.substr(at("a/").size());
    return out;
  }
};

TEST_F(VisualModeTest, TheSelectionFollowsTheCursorFromTheAnchorAndCancelRestoresIt) {
  start_visual_mode(ui);
  EXPECT_EQ(tab().cursor, at("a/f1"));  // no cursor: the first row
  EXPECT_TRUE(extend_visual_selection(ui, ctx));
  EXPECT_EQ(selected(), "f1 f5");
  move_cursor_by(tab(), 2);
  EXPECT_TRUE(extend_visual_selection(ui, ctx));
  EXPECT_EQ(selected(), "f1 f2 f3 f5");
  move_cursor_by(tab(), -2);
  EXPECT_TRUE(extend_visual_selection(ui, ctx));
  EXPECT_EQ(selected(), "f1 f5");  // the rows left behind are dropped again

  // With true the selection goes back to f5 alone. The second call finds no anchor left and
  // returns false.
  EXPECT_TRUE(take_visual_anchor(ui, ctx, true));
  EXPECT_EQ(selected(), "f5");
  EXPECT_FALSE(take_visual_anchor(ui, ctx, true));
}

TEST_F(VisualModeTest, AnotherListingOrVisualModeOffDropsTheAnchor) {
  tab().cursor = at("a/f4");
  start_visual_mode(ui);
  // From the anchor f4 up to f3 gives both rows, and f5 stays from before, so the range works
  // upwards too.
  move_cursor_by(tab(), -1);
  extend_visual_selection(ui, ctx);
  EXPECT_EQ(selected(), "f3 f4 f5");
  // Any other key action drops the anchor and keeps the selection.
  EXPECT_TRUE(take_visual_anchor(ui, ctx, false));
  EXPECT_EQ(selected(), "f3 f4 f5");

  start_visual_mode(ui);
  // The anchor belongs to the listing it was set in. Once the tab shows another folder, extending
  // selects nothing and drops it.
  tab().location = at("b");
  EXPECT_FALSE(extend_visual_selection(ui, ctx));
  EXPECT_FALSE(ui.visual_anchor);

  tab().location = at("a");
  start_visual_mode(ui);
  ui.file_vim.visual = false;
  EXPECT_FALSE(extend_visual_selection(ui, ctx));
  EXPECT_FALSE(ui.visual_anchor);
}

}  // namespace
}  // namespace quorin::ui
