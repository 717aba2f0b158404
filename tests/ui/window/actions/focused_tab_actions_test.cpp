/*
 * Checks actions on the focused tab and the pane tree around it: sorting, splitting, taking a tab
 * out and removing repeated sidebar sections. A split opens a new pane at the same location and
 * moves the focus there, so the tests keep pane ids to find the earlier pane again.
 */
#include "ui/window/actions/focused_tab_actions.h"

#include <string>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/close_tabs.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

class FocusedTabActionsTest : public quorin::testing::UiWindowTest {
 protected:
  FocusedTabActionsTest() {
    for (const char* name : {"a/f1", "a/f2", "a/f3"}) dir.write(name, "x");
    open_window(at("a"));
  }
};

TEST_F(FocusedTabActionsTest, SortAndSplit) {
  const bool ascending = tab().sort_ascending;
  sort_focused(ui, std::nullopt);  // the current key again reverses
  EXPECT_NE(tab().sort_ascending, ascending);

  const std::uint32_t first = ui.focused_pane_id;
  EXPECT_TRUE(split_focused(ui, SplitDirection::SideBySide, ctx));
  EXPECT_NE(ui.focused_pane_id, first);
  EXPECT_EQ(tab().location, at("a"));
}

TEST_F(FocusedTabActionsTest, TakingTheLastTabOfAPaneRemovesItOrLeavesTheRootAStartPage) {
  const std::uint32_t root = ui.focused_pane_id;
  ASSERT_TRUE(split_focused(ui, SplitDirection::Stacked, ctx));
  const std::uint32_t second = ui.focused_pane_id;
  // The new pane has a single tab, so taking index 0 empties it; the pane goes away and the focus
  // returns to the one left.
  auto taken = take_tab(window_panes(ui), second, 0, ctx);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->location, at("a"));
  EXPECT_EQ(find_pane(ui.pane_root, second), nullptr);
  EXPECT_EQ(ui.focused_pane_id, root);

  EXPECT_TRUE(take_tab(window_panes(ui), root, 0, ctx));
  // The last pane cannot go away, so it gets a start page in place of the taken tab.
  ASSERT_EQ(focused_pane(ui).tabs.size(), 1U);
  EXPECT_TRUE(fs::is_welcome_location(tab().location));
  // Index 5 lies past the only tab, so nothing is taken.
  EXPECT_FALSE(take_tab(window_panes(ui), root, 5, ctx));
}

TEST_F(FocusedTabActionsTest, OnlyTheFirstTabOfEachSidebarSectionStays) {
  Pane& pane = focused_pane(ui);
  // The folder tab stays at index 0, so sections 2, 3 and 2 land at indexes 1 to 3.
  for (std::uint8_t section : {2, 3, 2}) pane.tabs.push_back(ui::new_sidebar_section_tab(ctx, section));
  ASSERT_TRUE(split_focused(ui, SplitDirection::SideBySide, ctx));
  Pane& second = focused_pane(ui);
  second.tabs.push_back(ui::new_sidebar_section_tab(ctx, 3));

  EXPECT_TRUE(dedupe_section_tabs(ui, ctx));
  // Looked up again by id, because the split changed the tree that holds the panes.
  const Pane& first = *find_pane(ui.pane_root, 1);
  EXPECT_EQ(fs::parse_sidebar_section_location(first.tabs[1].location), 2);
  EXPECT_EQ(fs::parse_sidebar_section_location(first.tabs[2].location), 3);
  EXPECT_EQ(first.tabs[3].location, "");  // This PC
  // Repeats count across panes: section 3 is already open in the first one.
  EXPECT_EQ(second.tabs.back().location, "");
  EXPECT_FALSE(dedupe_section_tabs(ui, ctx));
}

}  // namespace
}  // namespace quorin::ui
