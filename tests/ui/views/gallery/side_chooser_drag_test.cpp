#include "ui/views/gallery/side_chooser_drag.h"

#include <gtest/gtest.h>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/views/gallery/stage_controls.h"
#include "ui/views/gallery/stage_controls_paint.h"

namespace quorin::ui {
namespace {

constexpr std::uint8_t kBottom = 0, kTop = 1, kLeft = 2, kRight = 3;

TEST(SideChooserDrag, InsideTheStageTheNearestEdgeOutsideItTheEdgeFurthestPast) {
  const Rect stage{100, 50, 400, 300};  // right edge at 500, bottom at 350
  struct Case {
    float x, y;
    std::uint8_t side;
  };
  const Case cases[] = {
      {300, 340, kBottom}, {300, 60, kTop}, {110, 200, kLeft}, {490, 200, kRight},
      {300, 500, kBottom},  // below the stage, over a bottom strip
      {650, 380, kRight},   // beyond the bottom-right corner, further right than down
      {20, 40, kLeft},      // beyond the top-left corner, further left than up
      {120, 20, kTop},      // above the top, near its left end
      {100, 350, kBottom},  // on the bottom-left corner: a tie goes to the first side in order
      {300, 200, kBottom},  // the centre of a wide stage: bottom and top tie, bottom first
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
  const Rect top_option = gallery_side_fan_rects(buttons.upper)[kTop];
  const float x = top_option.x + 5.0F;
  const float y = top_option.y + 5.0F;  // near the right edge and far from the top
  EXPECT_EQ(chooser_target_side(tab, ChooserDragKind::Strip, stage, x, y), nearest_stage_side(stage, x, y))
      << "a closed fan offers nothing";
  tab.gallery_side_fan = 1.0F;
  EXPECT_EQ(chooser_target_side(tab, ChooserDragKind::Strip, stage, x, y), kTop);
  EXPECT_NE(chooser_target_side(tab, ChooserDragKind::Details, stage, x, y), kTop)
      << "the details chooser's fan is its own, and closed";
  tab.gallery_details_fan = 1.0F;
  const Rect left_option = gallery_side_fan_rects(buttons.lower)[kLeft];
  EXPECT_EQ(chooser_target_side(tab, ChooserDragKind::Details, stage, left_option.x + 1.0F, left_option.y + 1.0F),
            kLeft);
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
  EXPECT_EQ(ghost(ChooserDragKind::Strip, kLeft), (Rect{10, 40, thick, 670}));
  EXPECT_EQ(ghost(ChooserDragKind::Strip, kRight), (Rect{910 - thick, 40, thick, 670}));
  // A floating strip slid away shows its ghost fully out.
  tab.gallery_strip_sliding = true;
  tab.gallery_strip_reveal = 0.0F;
  EXPECT_EQ(ghost(ChooserDragKind::Strip, kLeft), (Rect{10, 40, thick, 670}));
}

TEST_F(SideDragGhostTest, TheDetailsGhostTakesItsWidthOnTheTargetSideOfTheStageEvenWhileHidden) {
  tab.gallery_details_hidden = true;
  tab.gallery_strip_side = kBottom;
  const std::optional<Rect> top = ghost(ChooserDragKind::Details, kTop);
  ASSERT_TRUE(top);
  EXPECT_EQ(*top, (Rect{10, 40, 900, tab.gallery_panel_width}));
  // On the left the panel sits beside the left strip, not over it.
  tab.gallery_strip_side = kLeft;
  const float thick = gallery_thumbnail_size(tab) + 28.0F;
  EXPECT_EQ(ghost(ChooserDragKind::Details, kLeft), (Rect{10 + thick, 40, tab.gallery_panel_width, 670}));
}

TEST_F(SideDragGhostTest, NoGhostWithoutADragOrASideOrRoom) {
  EXPECT_FALSE(ghost(ChooserDragKind::None, kLeft));
  EXPECT_FALSE(ghost(ChooserDragKind::Strip, 255));
  // A gallery with no height left gives the strip no room beside it.
  tab.chooser_drag = ChooserDrag{.kind = ChooserDragKind::Strip, .target = kLeft};
  EXPECT_FALSE(side_drag_ghost(tab, kLeft, Rect{0, 0, 900, 30}, 30.0F));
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
