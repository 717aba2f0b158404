/*
 * Checks how an overlay's open position, from 0 to 1, turns into opacity and size while it opens
 * or closes. One set of helpers gives the frame, the contents and the palette their fades; the
 * other shrinks a rectangle around its centre or towards the point it was opened from.
 */
#include "ui/kit/overlay/overlay_fade.h"

#include <gtest/gtest.h>

#include "gpu/color.h"

namespace quorin::ui {
namespace {

TEST(OverlayFade, FrameLeadsTheContents) {
  const OverlayFade half = overlay_fade(0.5F);
  EXPECT_FLOAT_EQ(half.frame, 0.5F);
  EXPECT_NEAR(half.content, 0.23F, 0.005F);
  // The contents are still invisible at 0.3, so they start to appear only after the frame.
  EXPECT_FLOAT_EQ(overlay_fade(0.3F).content, 0);
  EXPECT_FLOAT_EQ(overlay_fade(1.2F).frame, 1);
  EXPECT_FLOAT_EQ(overlay_fade(1.2F).content, 1);
  // Painted while open or still fading; not at 0.001 once closed.
  EXPECT_TRUE(overlay_piece_shown(0.5F, false));
  // An open overlay counts as shown even at position 0, so its first frame isn't skipped.
  EXPECT_TRUE(overlay_piece_shown(0, true));
  EXPECT_FALSE(overlay_piece_shown(0.001F, false));
  const PaletteFade palette = palette_fade(0.25F);
  EXPECT_FLOAT_EQ(palette.alpha, 0.25F);
  EXPECT_FLOAT_EQ(palette.slide, -9);
}

TEST(OverlayFade, ZoomsGrowFromTheCentreOrTheAnchor) {
  const Rect r{100, 200, 300, 100};
  const Rect centred = zoom_rect_centered(r, 0.5F);
  // At 0.5 the size is 96 % of the full one: 300 becomes 288 and 100 becomes 96. Half the lost 12
  // and 4 px goes to each side, hence x 106 and y 202.
  EXPECT_FLOAT_EQ(centred.width, 288);
  EXPECT_FLOAT_EQ(centred.height, 96);
  EXPECT_FLOAT_EQ(centred.x, 106);
  EXPECT_FLOAT_EQ(centred.y, 202);
  EXPECT_EQ(zoom_rect_centered(r, 1), r);

  struct Case {
    float px, py;
    float x, y;
  };
  // Opened at the top-left the corner stays; from the bottom-right the
  // right and bottom edges stay.
  const Case cases[] = {{100, 200, 100, 200}, {400, 300, 112, 204}, {100, 300, 100, 204}, {250, 250, 100, 200}};
  // Each axis picks its fixed edge on its own. For (400, 300), x is 400 − 288 = 112 and y is 300 −
  // 96 = 204. A point exactly in the middle, (250, 250), keeps the left and top edges.
  for (const Case& c : cases) {
    const Rect z = zoom_rect_anchored(r, 0.5F, c.px, c.py);
    EXPECT_FLOAT_EQ(z.x, c.x) << c.px << "," << c.py;
    EXPECT_FLOAT_EQ(z.y, c.y) << c.px << "," << c.py;
    EXPECT_FLOAT_EQ(z.width, 288);
  }
}

}  // namespace
}  // namespace quorin::ui
