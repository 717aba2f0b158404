/*
 * Checks how visual mode joins a range of rows to the selection that was there before.
 * start_visual_mode sets the anchor, cursor moves change only the cursor, and
 * extend_visual_selection must follow each move to bring the selection up to date.
 * take_visual_anchor ends the range, either restoring the old selection or keeping the new one.
 */
#include "ui/vim/visual_mode.h"

#include <string>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/settings/settings_reset.h"
#include "support/temp_dir.h"
#include "ui/actions/cursor_actions.h"
#include "ui/panes/pane.h"
#include "ui/ui_state.h"

namespace quorin::ui {
namespace {

// Folder "a" with the files f1 ... f5, f5 selected before visual mode.
class VisualModeTest : public ::testing::Test {
 protected:
  VisualModeTest() {
    store::reset_all_settings_for_tests();
    for (const char* name : {"a/f1", "a/f2", "a/f3", "a/f4", "a/f5"}) dir.write(name, "x");
    ui = new_ui_state(ctx, at("a"), [] {}, 800.0F);
    tab().selection = {at("a/f5")};
  }
  ~VisualModeTest() override { store::reset_all_settings_for_tests(); }

  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }
  fs::FileTab& tab() { return active_tab(focused_pane(ui)); }
  // Cuts the folder prefix off each path and joins the rest in selection order, so the expected
  // strings also fix that order.
  std::string selected() {
    std::string out;
    for (const auto& path : tab().selection) out += (out.empty() ? "" : " ") + path.substr(at("a/").size());
    return out;
  }

  testing::EnglishTexts english;
  testing::TempDir dir;
  fs::TabContext ctx;
  UiState ui;
};

TEST_F(VisualModeTest, TheSelectionFollowsTheCursorFromTheAnchorAndCancelRestoresIt) {
  start_visual_mode(ui);
  EXPECT_EQ(tab().cursor, at("a/f1"));  // no cursor: the first row
  EXPECT_TRUE(extend_visual_selection(ui, ctx));
  EXPECT_EQ(selected(), "f1 f5");
  // The cursor goes from f1 to f3, so the range is f1 to f3, and f5 stays from the earlier
  // selection.
  move_cursor_by(tab(), 2);
  EXPECT_TRUE(extend_visual_selection(ui, ctx));
  EXPECT_EQ(selected(), "f1 f2 f3 f5");
  move_cursor_by(tab(), -2);
  EXPECT_TRUE(extend_visual_selection(ui, ctx));
  EXPECT_EQ(selected(), "f1 f5");  // the rows left behind are dropped again

  EXPECT_TRUE(take_visual_anchor(ui, ctx, true));
  EXPECT_EQ(selected(), "f5");
  EXPECT_FALSE(take_visual_anchor(ui, ctx, true));
}

TEST_F(VisualModeTest, AnotherListingOrVisualModeOffDropsTheAnchor) {
  tab().cursor = at("a/f4");
  start_visual_mode(ui);
  // The cursor now stands above the anchor f4, so the range must also work upwards.
  move_cursor_by(tab(), -1);
  extend_visual_selection(ui, ctx);
  EXPECT_EQ(selected(), "f3 f4 f5");
  // Any other key action drops the anchor and keeps the selection.
  EXPECT_TRUE(take_visual_anchor(ui, ctx, false));
  EXPECT_EQ(selected(), "f3 f4 f5");

  start_visual_mode(ui);
  // The anchor belongs to the folder it was set in, so a changed location makes it invalid.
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
