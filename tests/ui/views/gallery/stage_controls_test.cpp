#include "ui/views/gallery/stage_controls.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

// A 600 x 400 card: the last media button at (556, 356), so the buttons
// stand at x 564, the lower at y 324, the upper at y 292.
const Rect kCard{0, 0, 600, 400};

TEST(StageControls, ButtonsStackAboveTheMediaBarAndStayInsideTheCard) {
  EXPECT_EQ(gallery_stage_buttons(kCard),
            (StageButtons{.upper = Rect{564, 292, 22, 22}, .lower = Rect{564, 324, 22, 22}}));
  // A card 100 px high at y 50 puts the upper button at y 42, above the card:
  // both move down by 8.
  const StageButtons small = gallery_stage_buttons(Rect{10, 50, 200, 100});
  EXPECT_EQ(small.upper, (Rect{174, 50, 22, 22}));
  EXPECT_EQ(small.lower, (Rect{174, 82, 22, 22}));
}

TEST(StageControls, FanRectsRunLeftwardsInSideOrder) {
  const auto rects = gallery_side_fan_rects(Rect{564, 292, 22, 22});
  EXPECT_EQ(rects[0], (Rect{538, 292, 22, 22}));
  EXPECT_EQ(rects[3], (Rect{460, 292, 22, 22}));
}

TEST(StageControls, HoverAndHitOnButtonAndFan) {
  const Rect button{564, 292, 22, 22};
  struct Case {
    float progress, x, y;
    bool hover;
    std::uint8_t side;
  };
  const Case cases[] = {
      {0.0F, 559, 300, true, kNoSide},    // 5 px left of the button: hovered
      {0.0F, 558, 300, false, kNoSide},   // 6 px: not
      {0.0F, 586, 319, true, kNoSide},    // 5 px past the bottom-right corner
      {0.0F, 549, 300, false, kNoSide},   // a closed fan is not there
      {0.3F, 549, 300, true, kNoSide},    // sliding: hovered but not hit
      {0.5F, 549, 300, true, 0},
      {1.0F, 538, 292, true, 0},          // edges included
      {1.0F, 560, 314, true, 0},          // the fan rect's bottom-right corner
      {1.0F, 470, 300, true, 3},
      {1.0F, 536, 300, true, kNoSide},    // in the gap between two sides
      {0.04F, 549, 300, false, kNoSide},  // barely started: not yet hovered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.progress << " at " << c.x << "," << c.y);
    EXPECT_EQ(gallery_side_button_hover(button, c.progress, c.x, c.y), c.hover);
    EXPECT_EQ(gallery_side_fan_hit(button, c.progress, c.x, c.y), c.side);
  }
}

}  // namespace
}  // namespace quorin::ui
