#include "ui/views/preview/card_picture.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

// A 200 x 100 picture on a 400 x 300 card: it fits by its turned outline,
// grows by the zoom (at most 8 times), and pans only as far as it
// overhangs the card; a picture no larger than the card stays centred.
TEST(CardPicture, FitsByTheTurnedOutlineAndPansOnlyOverTheOverhang) {
  const Rect card{10, 20, 400, 300};
  struct Case {
    float zoom, turns, pan_x, pan_y;
    Rect placed;  // before the picture turns about its centre
  };
  const Case cases[] = {
      {1, 0, 0, 0, {10, 70, 400, 200}},
      {1, 0, 80, -30, {10, 70, 400, 200}},              // fits: no pan
      {2, 0, 500, -70, {-190 + 200, -30 - 50, 800, 400}},  // 200 px of room each way across, 50 down
      {1, 1, 0, 0, {60, 95, 300, 150}},                 // turned: 150 x 300 on the card
      {2, 1, 90, 400, {-90, 20 + 150, 600, 300}},       // turned and zoomed: 300 x 600, room only down
      {20, 0, 0, 0, {10 - 1400, 70 - 700, 3200, 1600}},  // zoom kept at 8
  };
  for (const Case& c : cases) {
    const FittedImage fitted = fit_rotated_image(card, 200, 100, c.zoom, quarter_turns_angle(c.turns));
    const Rect placed = placed_picture(fitted, c.pan_x, c.pan_y);
    EXPECT_NEAR(placed.x, c.placed.x, 0.01) << c.zoom << " " << c.turns;
    EXPECT_NEAR(placed.y, c.placed.y, 0.01) << c.zoom << " " << c.turns;
    EXPECT_NEAR(placed.width, c.placed.width, 0.01) << c.zoom << " " << c.turns;
    EXPECT_NEAR(placed.height, c.placed.height, 0.01) << c.zoom << " " << c.turns;
  }
  EXPECT_EQ(clamp_pan(fit_rotated_image(card, 200, 100, 2, 0), 500, -70), (Pan{200, -50}));
}

}  // namespace
}  // namespace quorin::ui
