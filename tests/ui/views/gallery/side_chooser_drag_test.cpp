#include "ui/views/gallery/side_chooser_drag.h"

#include <gtest/gtest.h>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/views/gallery/stage_controls.h"
#include "ui/views/gallery/stage_controls_paint.h"

namespace quorin::ui {
namespace {

constexpr std::uint8_t kEdgeBottom = 0, kEdgeTop = 1, kEdgeLeft = 2, kEdgeRight = 3;

TEST(SideChooserDrag, InsideTheStageTheNearestEdgeOutsideItTheEdgeFurthestPast) {
  const Rect stage{100, 50, 400, 300};  // right edge at 500, bottom at 350
  struct Case {
    float x, y;
    std::uint8_t side;
  };
  const Case cases[] = {
      {300, 340, kEdgeBottom}, {300, 60, kEdgeTop}, {110, 200, kEdgeLeft}, {490, 200, kEdgeRight},
      {300, 500, kEdgeBottom},  // below the stage, over a bottom strip
      {650, 380, kEdgeRight},   // beyond the bottom-right corner, further right than down
      {20, 40, kEdgeLeft},      // beyond the top-left corner, further left than up
      {120, 20, kEdgeTop},      // above the top, near its left end
      {100, 350, kEdgeBottom},  // on the bottom-left corner: a tie goes to the first side in order
      {300, 200, kEdgeBottom},  // the centre of a wide stage: bottom and top tie, bottom first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(nearest_stage_side(stage, c.x, c.y), c.side);
  }
}

TEST(SideChooserDrag, AnOpenFanOptionUnderThePointerWinsOverTheNearestEdge) {
  Tab tab;
  const Rect stage{0, 0, 600, 400};
  const StageButtons buttons = stage_side_buttons(stage);
  const Rect top_option = gallery_side_fan_rects(buttons.upper)[kEdgeTop];
  const float x = top_option.x + 5.0F;
  const float y = top_option.y + 5.0F;  // near the right edge and far from the top
  EXPECT_EQ(chooser_target_side(tab, ChooserDragKind::Strip, stage, x, y), nearest_stage_side(stage, x, y))
      << "a closed fan offers nothing";
  tab.gallery_side_fan = 1.0F;
  EXPECT_EQ(chooser_target_side(tab, ChooserDragKind::Strip, stage, x, y), kEdgeTop);
  EXPECT_NE(chooser_target_side(tab, ChooserDragKind::Details, stage, x, y), kEdgeTop)
      << "the details chooser's fan is its own, and closed";
  tab.gallery_details_fan = 1.0F;
  const Rect left_option = gallery_side_fan_rects(buttons.lower)[kEdgeLeft];
  EXPECT_EQ(chooser_target_side(tab, ChooserDragKind::Details, stage, left_option.x + 1.0F, left_option.y + 1.0F),
            kEdgeLeft);
}

// A gallery area of 900 x 700 with a 30-px band kept at its bottom.
class SideDragGhostTest : public ::testing::Test {
 protected:
  SideDragGhostTest() { tab.view_mode = fs::ViewMode::Gallery; }
  std::optional<Rect> ghost(ChooserDragKind kind, std::uint8_t side) {
    tab.chooser_drag = ChooserDrag{.kind = kind, .target = side};
    return side_drag_ghost(tab, side, kArea, kReserve);
  }
  static constexpr Rect kArea{10, 40, 900, 700};
  static constexpr float kReserve = 30.0F;
  Tab tab;
};

TEST_F(SideDragGhostTest, TheStripGhostIsTheBandTheStripWouldTakeOnTheTargetSideEvenWhileItHides) {
  const float thick = gallery_thumbnail_size(tab) + 28.0F;
  EXPECT_EQ(ghost(ChooserDragKind::Strip, kEdgeLeft), (Rect{10, 40, thick, 670}));
  EXPECT_EQ(ghost(ChooserDragKind::Strip, kEdgeRight), (Rect{910 - thick, 40, thick, 670}));
  // A floating strip slid away shows its ghost fully out.
  tab.gallery_strip_sliding = true;
  tab.gallery_strip_reveal = 0.0F;
  EXPECT_EQ(ghost(ChooserDragKind::Strip, kEdgeLeft), (Rect{10, 40, thick, 670}));
}

TEST_F(SideDragGhostTest, TheDetailsGhostTakesItsWidthOnTheTargetSideOfTheStageEvenWhileHidden) {
  tab.gallery_details_hidden = true;
  tab.gallery_strip_side = kEdgeBottom;
  const std::optional<Rect> top = ghost(ChooserDragKind::Details, kEdgeTop);
  ASSERT_TRUE(top);
  EXPECT_EQ(*top, (Rect{10, 40, 900, tab.gallery_panel_width}));
  // On the left the panel sits beside the left strip, not over it.
  tab.gallery_strip_side = kEdgeLeft;
  const float thick = gallery_thumbnail_size(tab) + 28.0F;
  EXPECT_EQ(ghost(ChooserDragKind::Details, kEdgeLeft), (Rect{10 + thick, 40, tab.gallery_panel_width, 670}));
}

TEST_F(SideDragGhostTest, NoGhostWithoutADragOrASideOrRoom) {
  EXPECT_FALSE(ghost(ChooserDragKind::None, kEdgeLeft));
  EXPECT_FALSE(ghost(ChooserDragKind::Strip, 255));
  // A gallery with no height left gives the strip no room beside it.
  tab.chooser_drag = ChooserDrag{.kind = ChooserDragKind::Strip, .target = kEdgeLeft};
  EXPECT_FALSE(side_drag_ghost(tab, kEdgeLeft, Rect{0, 0, 900, 30}, 30.0F));
}

TEST(SideChooserDrag, TheGhostIsAWashAt60PercentWithA15PxAccentOutlineRounded6) {
  gpu::DrawList list;
  draw_side_drag_ghost(list, Rect{20, 30, 200, 100});
  ASSERT_EQ(list.rects.size(), 2U);
  const store::ThemePalette& p = store::theme_palette();
  const auto rgba = [](gpu::Color c) { return gpu::unpack_rgba(c); };
  const gpu::RectInstance& fill = list.rects[0];
  const gpu::RectInstance& outline = list.rects[1];
  const auto wash = rgba(p[44]);
  EXPECT_NEAR(fill.a, wash[3] * 0.6F, 0.01F);
  EXPECT_NEAR(fill.r, wash[0], 0.01F);
  EXPECT_FLOAT_EQ(fill.stroke, 0.0F);
  EXPECT_FLOAT_EQ(fill.radius, 6.0F);
  const auto accent = rgba(p[43]);
  EXPECT_NEAR(outline.a, accent[3], 0.01F);
  EXPECT_NEAR(outline.g, accent[1], 0.01F);
  EXPECT_FLOAT_EQ(outline.stroke, 1.5F);
  EXPECT_FLOAT_EQ(outline.radius, 6.0F);
  EXPECT_FLOAT_EQ(outline.width, 200.0F);
}

}  // namespace
}  // namespace quorin::ui
