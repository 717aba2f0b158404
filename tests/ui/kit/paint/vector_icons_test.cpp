#include "ui/kit/paint/vector_icons.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TEST(VectorIcons, StrokeAndCentreSnapping) {
  EXPECT_FLOAT_EQ(icon_stroke(16), 1.6f);
  EXPECT_FLOAT_EQ(icon_stroke(10), 1.2f);
  // Size 16 at scale 1: two device pixels wide, so centres sit on pixel edges.
  EXPECT_FLOAT_EQ(snap_icon_center(10.4f, icon_stroke(16), 1), 10);
  // Size 10: one device pixel, centres on pixel middles.
  EXPECT_FLOAT_EQ(snap_icon_center(10.1f, icon_stroke(10), 1), 10.5f);
  // At scale 2 a 1.2 px stroke is 2 device pixels: edges of half units.
  EXPECT_FLOAT_EQ(snap_icon_center(10.3f, icon_stroke(10), 2), 10.5f);
}

TEST(VectorIcons, EveryKindDrawsAndUnknownKindsDrawTheClockwiseArrow) {
  for (int kind = 0; kind <= 24; ++kind) {
    auto list = gpu::new_draw_list({0, 0, 100, 100});
    draw_vector_icon_at_scale(list, static_cast<std::uint8_t>(kind), gpu::Color{0xFFFFFFFFu}, 50, 50, 16, 1);
    EXPECT_FALSE(list.rects.empty()) << kind;
  }
  auto clockwise = gpu::new_draw_list({0, 0, 100, 100});
  auto unknown = gpu::new_draw_list({0, 0, 100, 100});
  draw_vector_icon_at_scale(clockwise, 14, gpu::Color{0xFFFFFFFFu}, 50, 50, 16, 1);
  draw_vector_icon_at_scale(unknown, 99, gpu::Color{0xFFFFFFFFu}, 50, 50, 16, 1);
  ASSERT_EQ(unknown.rects.size(), clockwise.rects.size());
  EXPECT_FLOAT_EQ(unknown.rects[0].arc_dir, clockwise.rects[0].arc_dir);
}

TEST(VectorIcons, PlayTriangleSlicesAreOneDevicePixel) {
  auto at1 = gpu::new_draw_list({0, 0, 100, 100});
  auto at2 = gpu::new_draw_list({0, 0, 100, 100});
  draw_vector_icon_at_scale(at1, 22, gpu::Color{0xFFFFFFFFu}, 50, 50, 16, 1);
  draw_vector_icon_at_scale(at2, 22, gpu::Color{0xFFFFFFFFu}, 50, 50, 16, 2);
  EXPECT_FLOAT_EQ(at1.rects[0].height, 1.0f);
  EXPECT_FLOAT_EQ(at2.rects[0].height, 0.5f);
  EXPECT_GT(at2.rects.size(), at1.rects.size());
  for (const auto& r : at2.rects) EXPECT_EQ(r.snap, 0);
}

TEST(VectorIcons, PlusIsTwoAxisCapsules) {
  auto list = gpu::new_draw_list({0, 0, 100, 100});
  draw_vector_icon_at_scale(list, 0, gpu::Color{0xFFFFFFFFu}, 50, 50, 16, 1);
  ASSERT_EQ(list.rects.size(), 2u);
  // (4, 8)-(12, 8) at s = 1 around (50, 50): 8 px long plus the stroke.
  EXPECT_FLOAT_EQ(list.rects[0].width, 8 + 1.6f);
  EXPECT_FLOAT_EQ(list.rects[0].height, 1.6f);
  EXPECT_FLOAT_EQ(list.rects[0].radius, 0.8f);
}

}  // namespace
}  // namespace quorin::ui
