/*
 * Checks the state a pane holds for its tabs, sorting, grouping and hover. The tests build a pane
 * with make_pane, change it through the free pane functions, then read back both the active tab
 * and the pane's transition records. The tab holds the sort key and grouping in force, while the
 * pane remembers what it is sliding from and in which direction.
 */
#include "ui/views/file_view/pane.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "ui/pane_test_support.h"
#include "ui/chrome/window_panes/pane_view_changes.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using testing::make_pane;

TEST(PaneTest, ANewPanesDefaults) {
  const Pane pane = make_pane(3);
  EXPECT_EQ(pane.tab_strip_height, 30.0F);
  EXPECT_EQ(pane.toolbar_reveal, 1.0F);
  EXPECT_EQ(pane.sort_menu.highlighted, kNoMenuRow);
  EXPECT_EQ(pane.view_options.hot, kNoPopoverElement);
  EXPECT_EQ(pane.group_change.last_group_by, 1U);
  EXPECT_EQ(pane.variant_change.last_variant, 1U);
  EXPECT_EQ(pane.header_hover.code, -1);
  // A toolbar revealed by half adds half of its 28 px to the 30 px tab strip, so the band is 14 +
  // 30 = 44.
  EXPECT_EQ(pane_toolbar_height(0.5F, 30.0F).band, 28.0F / 2 + 30.0F);
}

TEST(PaneTest, TheStartPageAloneShowsNoTabs) {
  Pane pane = make_pane(1, fs::welcome_location());
  EXPECT_TRUE(tab_strip_tabs(pane).empty());
  pane.tabs.push_back(ui::build_file_tab(ui::TabContext{}, "/d", {}));
  EXPECT_EQ(tab_strip_tabs(pane).size(), 2U);
  EXPECT_EQ(source_folder_tab_index(pane), 0U) << "the start page is a plain folder tab too";
  // The remembered id decides which folder tab is the source; before it is set, the first folder
  // tab, index 0, is the answer.
  pane.last_folder_tab = pane.tabs[1].tab_id;
  EXPECT_EQ(source_folder_tab_index(pane), 1U);
}

TEST(PaneTest, SortTransitionsSlideByMenuPosition) {
  Pane pane = make_pane(1);
  Tab& tab = active_tab(pane);
  // Choosing the key that already sorts the tab flips its order instead, so the ascending tab
  // becomes descending.
  sort_pane_by(pane, fs::SortKey::Name);
  EXPECT_FALSE(tab.sort_ascending);
  EXPECT_EQ(pane.sort_change.progress, 1.0F) << "reversing starts no transition";

  struct Case {
    fs::SortKey from, to;
    std::int8_t direction;
  };
  // Direction is the sign of the move between menu positions, not of the enum values as such: Name
  // to Size gives 1, Modified to Name gives -1.
  for (const Case c : {Case{fs::SortKey::Modified, fs::SortKey::Name, -1}, Case{fs::SortKey::Name, fs::SortKey::Size, 1},
                       Case{fs::SortKey::Drive, fs::SortKey::Name, 1}}) {
    tab.sort_key = c.from;
    sort_pane_by(pane, c.to);
    EXPECT_EQ(tab.sort_key, c.to);
    EXPECT_EQ(pane.sort_change.direction, c.direction);
    EXPECT_EQ(pane.sort_change.progress, 0.0F);
    EXPECT_EQ(pane.sort_change.old_sort_key, static_cast<std::uint8_t>(c.from));
  }
}

TEST(PaneTest, GroupingToggleRestoresTheLastGrouping) {
  Pane pane = make_pane(1);
  choose_group_by(pane, fs::GroupBy::Size);
  EXPECT_EQ(active_tab(pane).group_by, fs::GroupBy::Size);
  EXPECT_EQ(pane.group_change.direction, 1);
  toggle_grouping(pane);
  EXPECT_EQ(active_tab(pane).group_by, fs::GroupBy::None);
  EXPECT_EQ(pane.group_change.direction, -1);
  toggle_grouping(pane);
  EXPECT_EQ(active_tab(pane).group_by, fs::GroupBy::Size);
  choose_group_by(pane, fs::GroupBy::Size);
  EXPECT_EQ(active_tab(pane).group_by, fs::GroupBy::None) << "the current grouping again switches it off";
}

TEST(PaneTest, HoverEquality) {
  EXPECT_TRUE(same_pane_hover({}, {}));
  // The second number counts for code 4 but not for code 3, so {3, 1} and {3, 2} are the same
  // hover.
  EXPECT_TRUE(same_pane_hover({3, 1}, {3, 2}));
  EXPECT_FALSE(same_pane_hover({4, 1}, {4, 2}));
  EXPECT_FALSE(same_pane_hover({-1, 0}, {3, 0}));
}

}  // namespace
}  // namespace quorin::ui
