/*
 * Checks how icon shapes given in design units become rectangles in a draw list. A point is taken
 * relative to (8, 8), scaled and added to the canvas centre. The shape calls append to one list,
 * so its rectangles are read back in call order.
 */
#include "ui/kit/paint/icon_canvas.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

constexpr IconCanvas kCanvas{.scale = 2, .centre_x = 100, .centre_y = 50, .colour = gpu::Color{0xFFFFFFFFU}};

TEST(IconCanvas, DesignPointsMapAroundTheCentre) {
  const IconPoint c = icon_point(kCanvas, {8, 8});
  EXPECT_FLOAT_EQ(c.x, 100);
  EXPECT_FLOAT_EQ(c.y, 50);
  // (4 - 8) * 2 + 100 = 92 and (12 - 8) * 2 + 50 = 58.
  const IconPoint p = icon_point(kCanvas, {4, 12});
  EXPECT_FLOAT_EQ(p.x, 92);
  EXPECT_FLOAT_EQ(p.y, 58);
}

TEST(IconCanvas, AxisLinesAreBoxesAndOtherLinesRotatedBars) {
  auto list = gpu::new_draw_list({0, 0, 200, 200});
  icon_line_any(list, kCanvas, {4, 8}, {12, 8}, 2);  // horizontal: a box from 92 to 108, 2 px high
  icon_line_any(list, kCanvas, {4, 4}, {12, 12}, 2);  // diagonal: a segment
  icon_dot(list, kCanvas, {8, 8}, 4);
  icon_bar(list, kCanvas, {2, 3}, 5, 1);
  ASSERT_EQ(list.rects.size(), 4U);
  const gpu::RectInstance& box = list.rects[0];
  // Half the 2-px thickness is added past each end: 92 - 1 = 91, and 16 + 2 = 18 wide.
  EXPECT_FLOAT_EQ(box.x, 91);
  EXPECT_FLOAT_EQ(box.y, 49);
  EXPECT_FLOAT_EQ(box.width, 18);
  EXPECT_FLOAT_EQ(box.height, 2);
  EXPECT_EQ(box.arc_half, 0);
  EXPECT_LT(list.rects[1].arc_half, 0);
  const gpu::RectInstance& dot = list.rects[2];
  EXPECT_FLOAT_EQ(dot.x, 98);
  EXPECT_FLOAT_EQ(dot.width, 4);
  EXPECT_FLOAT_EQ(dot.radius, 2);
  const gpu::RectInstance& bar = list.rects[3];
  EXPECT_FLOAT_EQ(bar.x, 88);
  EXPECT_FLOAT_EQ(bar.y, 40);
  EXPECT_FLOAT_EQ(bar.width, 10);
  EXPECT_FLOAT_EQ(bar.height, 5.2F);
  EXPECT_FLOAT_EQ(bar.radius, 2);
}

}  // namespace
}  // namespace quorin::ui
