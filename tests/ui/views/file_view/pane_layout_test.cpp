/*
 * Checks how a tree of panes and splits becomes rectangles, dividers, seams and swap effects.
 * build_pane_layout follows the animated state, that is each split's current_ratio and
 * swap_progress, while layout_pane_tree called with true gives the places the panes settle in. The
 * tests set the animated values by hand, so no frames need to run.
 */
#include "ui/views/file_view/pane_layout.h"

#include <gtest/gtest.h>

#include "ui/pane_test_support.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using testing::make_pane;

// Pane 1 is on the left and pane 2 on the right; the split takes its id, 3, from the counter.
// Overwriting current_ratio leaves the settled ratio at one half.
PaneNode side_by_side(float current_ratio) {
  PaneNode root{make_pane(1)};
  std::uint32_t counter = 3;
  insert_pane_beside(root, 1, SplitDirection::SideBySide, true, make_pane(2), counter);
  root.split()->current_ratio = current_ratio;
  return root;
}

TEST(PaneLayoutTest, SplitsShareTheAreaAroundTheDivider) {
  const PaneNode root = side_by_side(0.5F);
  // The 2 px divider comes off first: (202 - 2) / 2 = 100 for each pane, the second starting at
  // 102.
  const PaneLayout layout = build_pane_layout(root, Rect{0, 0, 202, 100});
  ASSERT_EQ(layout.rects.size(), 2U);
  EXPECT_EQ(layout.rects[0], (PaneRect{1, Rect{0, 0, 100, 100}}));
  EXPECT_EQ(layout.rects[1], (PaneRect{2, Rect{102, 0, 100, 100}}));
  EXPECT_EQ(layout.dividers, (std::vector<SplitDivider>{{3, Rect{100, 0, 2, 100}, false}}));

  // An area narrower than the divider gives widths of 0, never negative ones; the second pane
  // still starts past the divider, at 5 + 2 = 7.
  const PaneLayout narrow = build_pane_layout(root, Rect{5, 0, 1, 100});
  EXPECT_EQ(narrow.rects[0].rect.width, 0.0F);
  EXPECT_EQ(narrow.rects[1].rect.x, 7.0F);
  EXPECT_EQ(narrow.rects[1].rect.width, 0.0F);
}

TEST(PaneLayoutTest, ANewFirstPaneShowsAsASliverUntilItSettles) {
  const PaneNode root = side_by_side(0.0F);
  // A ratio of 0 still shows 2 px, while the settled layout gives (102 - 2) / 2 = 50.
  EXPECT_FLOAT_EQ(build_pane_layout(root, Rect{0, 0, 102, 50}).rects[0].rect.width, 2.0F);
  EXPECT_FLOAT_EQ(layout_pane_tree(root, Rect{0, 0, 102, 50}, true).rects[0].rect.width, 50.0F);
}

TEST(PaneLayoutTest, SwappedChildrenGlideFromTheirOldPlaces) {
  PaneNode root = side_by_side(0.25F);
  swap_split_children(*root.split());  // now 2 | 1, progress 1
  const Rect area{0, 0, 402, 100};
  PaneLayout layout = build_pane_layout(root, area);
  EXPECT_EQ(pane_rect_of(layout, 2), (Rect{102, 0, 300, 100})) << "still where it was";
  EXPECT_EQ(pane_rect_of(layout, 1), (Rect{0, 0, 100, 100}));
  ASSERT_EQ(layout.lifts.size(), 1U);
  EXPECT_NEAR(layout.lifts[0].lift, 0.0F, 1e-6);

  // The first place keeps its quarter of 400 px, so pane 2 goes from x 102, width 300, to x 0,
  // width 100. Halfway that is x 51, width 200.
  root.split()->swap_progress = 0.5F;
  layout = build_pane_layout(root, area);
  EXPECT_EQ(pane_rect_of(layout, 2), (Rect{51, 0, 200, 100}));
  EXPECT_EQ(layout.lifts[0].pane_id, 2U);
  EXPECT_FLOAT_EQ(layout.lifts[0].lift, 0.38F);
  ASSERT_EQ(layout.ghosts.size(), 1U);
  EXPECT_EQ(layout.ghosts[0].rect, *pane_rect_of(layout, 1));
  EXPECT_TRUE(layout_pane_tree(root, area, true).lifts.empty());
}

TEST(PaneLayoutTest, SeamsFollowTheTabStripsBesideVerticalDividers) {
  // 1 | (2 / 4): the divider of split 3 runs beside the strips of 1 and 2
  // (which overlap, so they merge) and of 4; split 5's bar is stacked.
  PaneNode root = side_by_side(0.5F);
  // The counter's value becomes the new split's id, which find_split looks up below.
  std::uint32_t counter = 5;
  insert_pane_beside(root, 2, SplitDirection::Stacked, true, make_pane(4), counter);
  find_split(root, 5)->current_ratio = 0.5F;
  const PaneLayout layout = build_pane_layout(root, Rect{0, 0, 202, 400});
  const float strip = 14.0F + 16.0F;  // default font size and spacing
  // The lower pane starts at (400 - 2) / 2 + 2 = 201, and so does the second seam.
  EXPECT_EQ(layout.seams, (std::vector<TabStripSeam>{{3, Rect{100, 0, 2, strip}}, {3, Rect{100, 201, 2, strip}}}));
}

TEST(PaneLayoutTest, APreviewTabIsNoted) {
  PaneNode root{make_pane(1)};
  EXPECT_FALSE(build_pane_layout(root, Rect{0, 0, 10, 10}).has_preview_tab);
  // The tab is appended without selecting it.
  root.leaf()->tabs.push_back(ui::new_preview_tab(ui::TabContext{}, {}));
  EXPECT_TRUE(build_pane_layout(root, Rect{0, 0, 10, 10}).has_preview_tab);
}

}  // namespace
}  // namespace quorin::ui
