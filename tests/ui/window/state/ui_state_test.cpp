/*
 * A new window's state is built over a small real folder, and each test then changes it through
 * the free functions that work on it. These cover pane ids, the folder picker, the filter box, the
 * drag label and the history list. The focus is kept as a pane id that is looked up on use, so a
 * test that swaps panes or closes the picker has to leave an id that still exists.
 */
#include "ui/window/state/ui_state.h"

#include <gtest/gtest.h>

#include "ui/pane_test_support.h"
#include "store/settings/settings_table.h"
#include "support/temp_dir.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/chrome/window_panes/pane_insert.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using testing::make_pane;

// A folder holding report.txt and notes.md.
struct TwoFilesHome : quorin::testing::TempDir {
  TwoFilesHome() {
    write("report.txt", "x");
    write("notes.md", "x");
  }
};

class UiStateTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so dir and ctx have to stay above ui,
  // whose initialiser uses both.
  TwoFilesHome dir;
  ui::TabContext ctx;
  text::FontContext fonts = text::testing::pinned_fonts();
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 804.0F);
};

TEST_F(UiStateTest, ANewWindowHasPaneOneAndTheCounterAtTwo) {
  EXPECT_EQ(ui.focused_pane_id, 1U);
  EXPECT_EQ(ui.next_pane_id, 2U);
  const Pane& pane = focused_pane_ro(ui);
  EXPECT_EQ(pane.id, 1U);
  // The window is 804 wide, and a margin of 2 on each side leaves 800.
  EXPECT_EQ(pane.width, 800.0F);
  EXPECT_EQ(active_tab(pane).location, dir.path().string());
  EXPECT_EQ(active_tab(pane).entries.size(), 2U);
  EXPECT_FALSE(ui.drag_label);
  ASSERT_TRUE(ui.wake);

  // Two panes of 199 and a gap of 2 make up the 400 given. The pane takes id 2, but the counter
  // goes from 2 to 4, so ids need not follow each other without gaps.
  const auto id = insert_pane_beside_with_tab(window_panes(ui), ui::build_file_tab(ctx, "/x", {}), 1,
                                              SplitDirection::SideBySide, true, 400.0F);
  EXPECT_EQ(id, 2U);
  EXPECT_EQ(find_pane_cached(ui, 2)->width, 199.0F);
  EXPECT_EQ(ui.next_pane_id, 4U);
}

TEST_F(UiStateTest, AGoneFocusedPaneEndsTheProcess) {
  ui.focused_pane_id = 9;
  // The death check runs the call in a child process, so the test itself goes on.
  EXPECT_DEATH(focused_pane(ui), "focused leaf gone");
}

TEST_F(UiStateTest, TheFolderPickersPaneStandsAloneWhileOpen) {
  // Pane 7 is not in the pane tree, yet the focus finds it while the picker is open, and the
  // layout returns its view_rect instead of dividing the 800x600 area.
  ui.picker = PickerPane{.pane = make_pane(7), .view_rect = Rect{10, 10, 300, 200}};
  ui.focused_pane_id = 7;
  EXPECT_EQ(focused_pane(ui).id, 7U);
  const PaneLayout layout = layout_panes(ui, Rect{0, 0, 800, 600});
  EXPECT_EQ(layout.rects, (std::vector<PaneRect>{{7, Rect{10, 10, 300, 200}}}));
  EXPECT_TRUE(layout.dividers.empty());
  ui.picker.reset();
  // Once the picker is gone no pane has id 7, so the focus is put back by hand.
  ui.focused_pane_id = 1;
  EXPECT_EQ(layout_panes(ui, Rect{0, 0, 800, 600}).rects.size(), 1U);
}

TEST_F(UiStateTest, TypingFiltersThePaneHoldingTheFilterFocus) {
  EXPECT_FALSE(type_into_pane_filter(ui, "rpt", fonts, ctx));
  focus_filter_box(ui);
  EXPECT_EQ(filter_focus_pane(ui), 1U);
  EXPECT_TRUE(type_into_pane_filter(ui, "rpt", fonts, ctx));
  const Tab& tab = active_tab(focused_pane_ro(ui));
  EXPECT_EQ(tab.filter_text, "rpt");
  // The letters r, p, t need only appear in that order, as in "report.txt"; "notes.md" has no r. A
  // row holds an index into entries, not the entry itself.
  ASSERT_EQ(tab.rows.size(), 1U);
  EXPECT_EQ(tab.entries[tab.rows[0].entry].name, "report.txt");
  set_filter_focus_pane(ui, false, 0);
  EXPECT_EQ(filter_focus_pane(ui), std::nullopt);

  // The new pane keeps id 1 so that the focused id still finds it.
  ui.pane_root = PaneNode{new_pane(1, ui::build_file_tab(ctx, fs::welcome_location(), {}), 100.0F)};
  focus_filter_box(ui);
  EXPECT_EQ(filter_focus_pane(ui), std::nullopt) << "the start page has no filter";
}

TEST_F(UiStateTest, TheDragLabelIsShapedOncePerDrag) {
  // The first text stays for the whole drag. Later calls only move the label, and return false
  // when the position is the same.
  EXPECT_TRUE(set_drag_label(ui, "3 items", ctx, 5, 5));
  EXPECT_FALSE(set_drag_label(ui, "other", ctx, 5, 5));
  EXPECT_TRUE(set_drag_label(ui, "other", ctx, 8, 9));
  EXPECT_EQ(ui.drag_label->text, "3 items");
  EXPECT_EQ(ui.drag_label_x, 8.0F);
  EXPECT_TRUE(take_drag_label(ui));
  EXPECT_FALSE(take_drag_label(ui));
}

TEST_F(UiStateTest, HistoryDropDownMovesStopAtTheEnds) {
  Tab& tab = active_tab(focused_pane(ui));
  for (int i = 0; i < 20; ++i) tab.history.push_back("/h" + std::to_string(i));
  // The history now ends at index 20. With 12 rows in view, highlighting 20 scrolls to 20 - 11 =
  // 9, and 15 needs 15 - 11 = 4.
  tab.history_index = 20;
  Pane& pane = focused_pane(ui);
  history_move(pane, 1);
  EXPECT_FALSE(pane.history_highlight) << "closed";
  pane.history_open = true;
  history_jump(pane, 1);
  EXPECT_EQ(pane.history_highlight, 20U);
  EXPECT_EQ(pane.history_scroll, 9U);
  history_move(pane, 1);
  EXPECT_EQ(pane.history_highlight, 20U);
  history_jump(pane, -1);
  EXPECT_EQ(pane.history_highlight, 0U);
  EXPECT_EQ(pane.history_scroll, 0U);
  EXPECT_EQ(history_scroll_for(pane, 15), 4U);
  close_history_dropdown(pane);
  EXPECT_FALSE(pane.history_open);
  EXPECT_FALSE(pane.history_highlight);
}

}  // namespace
}  // namespace quorin::ui
