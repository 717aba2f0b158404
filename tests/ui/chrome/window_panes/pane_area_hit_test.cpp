/*
 * Checks the geometry that decides what lies under the pointer in an area of split panes.
 * Neighbour tests find the panes touching a divider, their sizes give the divider its grab slack,
 * and the hit test tries dividers with that slack before it falls back to a pane. Within a pane,
 * the drop zone tells which half a dropped item would take, or the whole pane when the pointer is
 * near the middle.
 */
#include "ui/chrome/window_panes/pane_area_hit.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TEST(DividerNeighbours, EdgesMeetWithinHalfAPixel) {
  // The divider covers y 300 to 302, so a pane above must end at 300 and one below must start at
  // 302. An edge 0.4 off still counts, while exactly 0.5 does not.
  const SplitDivider stacked{1, Rect{0, 300, 400, 2}, true};
  EXPECT_TRUE(pane_above_divider(stacked, Rect{0, 0, 400, 300.4F}));
  EXPECT_FALSE(pane_above_divider(stacked, Rect{0, 0, 400, 300.5F}));
  EXPECT_TRUE(pane_below_divider(stacked, Rect{0, 302, 400, 100}));
  // A NaN edge must fail the comparison rather than make the pane a neighbour.
  EXPECT_FALSE(pane_above_divider(stacked, Rect{0, 0, 400, NAN}));
  const SplitDivider side{2, Rect{200, 0, 2, 400}, false};
  EXPECT_TRUE(pane_right_of_divider(side, Rect{202, 0, 100, 400}));
  EXPECT_FALSE(pane_right_of_divider(side, Rect{0, 0, 200, 400}));
  EXPECT_TRUE(pane_left_of_divider(side, Rect{0, 0, 200, 400}));
}

// Two panes stacked 30 over 400 beside a pane 200 over 400, split by a
// vertical divider at x 300.
PaneLayout layout_with(float upper_height) {
  PaneLayout l;
  // The lower pane starts 2 below the upper one, leaving room for the divider's thickness. If
  // these edges drift apart, the neighbour tests find no pane and the slack drops to its minimum.
  l.rects = {PaneRect{1, Rect{0, 0, 300, upper_height}}, PaneRect{2, Rect{0, upper_height + 2, 300, 400}},
             PaneRect{3, Rect{302, 0, 300, upper_height + 402}}};
  l.dividers = {SplitDivider{10, Rect{0, upper_height, 300, 2}, true},
                SplitDivider{11, Rect{300, 0, 2, upper_height + 402}, false}};
  return l;
}

TEST(DividerSlack, AFifthOfTheSmallerPaneAtLeast12) {
  PaneLayout small = layout_with(30);
  // A fifth of 30 is 6, which is raised to 12.
  EXPECT_FLOAT_EQ(divider_grab_slack(small, small.dividers[0], 100), 12);
  PaneLayout big = layout_with(200);
  EXPECT_FLOAT_EQ(divider_grab_slack(big, big.dividers[0], 100), 40);
  // Beside the vertical divider: 300 and 300 wide.
  EXPECT_FLOAT_EQ(divider_grab_slack(big, big.dividers[1], 100), 60);
  // Where no pane lies on one side the slack is the minimum.
  EXPECT_FLOAT_EQ(divider_grab_slack(big, big.dividers[0], 500), 12);
}

TEST(PaneAreaHit, DividersWithSlackThenPaneZones) {
  const PaneLayout l = layout_with(200);
  using K = PaneAreaHit::Kind;
  // The divider ends at y 202 and has a slack of 40, so 242 still grabs it and 243 falls to the
  // pane.
  EXPECT_EQ(pane_area_hit(l, 100, 200 + 2 + 40).kind, K::Divider);
  EXPECT_EQ(pane_area_hit(l, 100, 200 + 2 + 40).split_id, 10u);
  EXPECT_EQ(pane_area_hit(l, 100, 200 + 2 + 41).kind, K::Pane);
  // The vertical divider starts at x 300 and its slack of 60 reaches back to 240, so 245 is
  // inside.
  EXPECT_EQ(pane_area_hit(l, 245, 500).split_id, 11u);
  const PaneAreaHit middle = pane_area_hit(l, 450, 300);
  ASSERT_EQ(middle.kind, K::Pane);
  EXPECT_EQ(middle.zone.pane_id, 3u);
  EXPECT_FALSE(middle.zone.split);
  EXPECT_EQ(pane_area_hit(l, 700, 300).kind, K::Nothing);
}

TEST(SplitDropZone, BandsTopAndBottomBeforeTheSides) {
  const PaneRect pane{5, Rect{100, 100, 200, 100}};
  struct Case {
    float x, y;
    bool split, vertical, second;
    Rect highlight;
  };
  // The highlight is the half that would be taken: for this 200 by 100 pane, 50 high for top or
  // bottom and 100 wide for left or right.
  const Case cases[] = {
      {105, 105, true, true, false, Rect{100, 100, 200, 50}},   // a corner: the top band wins
      {200, 195, true, true, true, Rect{100, 150, 200, 50}},
      {110, 150, true, false, false, Rect{100, 100, 100, 100}},
      {290, 150, true, false, true, Rect{200, 100, 100, 100}},
      {200, 150, false, false, false, Rect{100, 100, 200, 100}},
  };
  for (const Case& c : cases) {
    const SplitDropZone z = split_drop_zone(pane, c.x, c.y);
    EXPECT_EQ(z, (SplitDropZone{c.split, c.vertical, c.second, 5, c.highlight})) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace quorin::ui
