/*
 * Checks the functions that write hover marks into the panes of a tree and report whether a mark
 * changed. Setting a mark in one pane also clears it in other panes whose menu of that kind is
 * open. A repeated call with nothing new to write returns false.
 */
#include "ui/window/walks/pane_marks.h"

#include <gtest/gtest.h>

#include "ui/views/file_view/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"

namespace quorin::ui {
namespace {

TEST(PaneMarks, MenuHoverMarksOnlyOpenMenusAndReportsChanges) {
  PaneNode root = testing::four_panes();
  find_pane(root, 2)->sort_menu.open = true;
  find_pane(root, 3)->sort_menu.open = true;
  find_pane(root, 3)->sort_menu.highlighted = 1;
  find_pane(root, 4)->view_options.open = true;

  // Two panes change in this one call: pane 2 gets row 5 and pane 3 loses its row 1.
  EXPECT_TRUE(mark_menu_hover(root, PanePopup::SortMenu, 2, std::uint8_t{5}));
  EXPECT_EQ(find_pane(root, 2)->sort_menu.highlighted, 5);
  EXPECT_EQ(find_pane(root, 3)->sort_menu.highlighted, kNoMenuRow);  // hover is elsewhere
  EXPECT_EQ(find_pane(root, 1)->sort_menu.highlighted, kNoMenuRow);
  EXPECT_FALSE(mark_menu_hover(root, PanePopup::SortMenu, 2, std::uint8_t{5}));

  // A closed pop-up is left alone, and the view options have their own none.
  find_pane(root, 1)->view_options.hot = 3;
  find_pane(root, 4)->view_options.hot = 2;
  // Pane 1 is the one named, but its view options are closed, so its 3 stays. The true comes from
  // pane 4, whose open options go from 2 to none.
  EXPECT_TRUE(mark_menu_hover(root, PanePopup::ViewOptions, 1, std::nullopt));
  EXPECT_EQ(find_pane(root, 1)->view_options.hot, 3);
  EXPECT_EQ(find_pane(root, 4)->view_options.hot, kNoPopoverElement);
}

TEST(PaneMarks, ClearedHoversReportWhetherAnythingChanged) {
  PaneNode root = testing::split(testing::leaf(1), testing::leaf(2));
  Pane& pane = *find_pane(root, 1);
  EXPECT_FALSE(clear_pane_hover(pane));
  // Sets all three kinds of hover, in the header, on a tab and on a row, since one call must clear
  // them together.
  pane.header_hover = HeaderHover{.code = 4, .payload = 2};
  pane.hovered_tab = 0;
  active_tab(pane).hovered_row = 3;
  EXPECT_TRUE(clear_pane_hover(pane));
  EXPECT_EQ(pane.header_hover.code, -1);
  EXPECT_FALSE(pane.hovered_tab.has_value());
  EXPECT_FALSE(active_tab(pane).hovered_row.has_value());
  EXPECT_FALSE(clear_pane_hover(pane));
}

}  // namespace
}  // namespace quorin::ui
