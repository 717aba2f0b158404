// Scaling a composed frame to device pixels and snapping to the grid.

#include <gtest/gtest.h>

#include <cmath>

#include "gpu/post_composition.h"

namespace quorin::gpu {
namespace {

using namespace std::chrono_literals;

// The value is rounded to the nearest quarter, then split into the whole pixel below it and the
// quarters left over. 10.9 becomes 44 quarters, pixel 11 and bin 0; -0.2 becomes -1 quarter, pixel
// -1 and bin 3, so the bin is never negative. NaN gives zero for both.
TEST(QuantizeSubpixel, RoundsToQuarterPixelsSplitIntoPixelAndBin) {
  struct Case {
    float v;
    SubpixelPosition want;
  };
  for (const Case& c : {Case{10.9f, {11, 0}}, Case{-0.2f, {-1, 3}}, Case{10.3f, {10, 1}}, Case{10.6f, {10, 2}},
                        Case{0.0f, {0, 0}}, Case{-0.7f, {-1, 1}}, Case{-0.9f, {-1, 0}}, Case{NAN, {0, 0}}}) {
    EXPECT_EQ(quantize_subpixel(c.v), c.want) << c.v;
  }
}

RectInstance box(float x, float y, float w, float h, float radius = 0, bool snap = true) {
  RectInstance r;
  r.x = x, r.y = y, r.width = w, r.height = h, r.radius = radius, r.snap = snap;
  return r;
}

// Takes the frame by value, so one source frame can be scaled several times. k is the scale and q
// the factor for card radii; the surface is 1200 x 1000.
FrameDrawData scaled(FrameDrawData frame, float k, float q = 1, bool subpixel = true) {
  scale_frame_to_device(frame, {k, q, subpixel, 1200, 1000});
  return frame;
}

TEST(ScaleFrame, SnapsHairlinesAndScalesTheRest) {
  FrameDrawData frame;
  // The checks below use these positions: 0 is a hairline, 1 and 2 are narrow bars around the thin
  // limit, 3 is a pill whose radius is half its height, 4 is a card and 5 is thinner than a pixel.
  frame.rects = {box(0, 10.3f, 100, 1), box(0, 0, 2, 50), box(0, 0, 1.5f, 50), box(0, 0, 100, 24, 12),
                 box(0, 0, 100, 40, 8), box(0, 0.2f, 100, 0.3f)};
  const auto one = scaled(frame, 1, 0.5f);
  EXPECT_EQ(one.rects[5].height, 1.0f) << "a hairline stays at least a pixel";
  EXPECT_EQ(one.rects[3].radius, 12) << "pills keep their radius";
  EXPECT_EQ(one.rects[4].radius, 4) << "cards follow the roundness";

  const auto a = scaled(frame, 1.25f);
  // 10.3 * 1.25 = 12.875 snaps to 13, and the height of 1.25 snaps to 1.
  EXPECT_EQ(a.rects[0].y, 13);
  EXPECT_EQ(a.rects[0].height, 1);
  const auto b = scaled(frame, 1.5f);
  EXPECT_FLOAT_EQ(b.rects[1].width, 3) << "not thin: scaled, not snapped";
  EXPECT_EQ(b.rects[2].width, 2) << "1.5 wide counts as thin";
  EXPECT_EQ(b.rects[3].radius, 18);
}

TEST(ScaleFrame, GlyphSizesIconsAndClips) {
  FrameDrawData frame;
  GlyphInstance g;
  g.x = 10.3f, g.y = 7, g.pixel_size = 14;
  GlyphInstance tiny = g;
  tiny.pixel_size = 1;
  frame.glyphs = {g, tiny};
  IconInstance icon;
  icon.x = 1.4f, icon.y = 2.6f, icon.width = 0.3f, icon.height = 16.5f;
  frame.icons = {icon};
  frame.segments = {{{0, 0, 800, 600}}, {{700, 900, 100, 100}}};

  const auto three = scaled(frame, 3);
  EXPECT_EQ(three.glyphs[0].pixel_size, 42);
  EXPECT_EQ(three.glyphs[0].y, 21);
  const auto half = scaled(frame, 0.5f);
  // 1 * 0.5 would be less than a pixel; glyph sizes are held at 4 or more.
  EXPECT_EQ(half.glyphs[1].pixel_size, 4);

  const auto one = scaled(frame, 1, 1, false);
  EXPECT_EQ(one.glyphs[0].x, 10);
  EXPECT_EQ(one.glyphs[0].subpixel_bin, 0) << "subpixel text off: always bin 0";
  // With subpixel text on, 10.3 is pixel 10 and one quarter, hence bin 1.
  EXPECT_EQ(scaled(frame, 1).glyphs[0].subpixel_bin, 1);
  EXPECT_EQ(one.icons[0].x, 1);
  EXPECT_EQ(one.icons[0].y, 3);
  EXPECT_EQ(one.icons[0].width, 1) << "a positive size never rounds to nothing";
  EXPECT_EQ(one.icons[0].height, 17) << "half away from zero";

  const auto two = scaled(frame, 2);
  // Doubled, the clip would be 1600 x 1200, so it is cut to the surface. The second would start at
  // (1400, 1800), so its origin is pulled back to the corner and no size remains.
  EXPECT_EQ(two.segments[0].clip, (ClipRect{0, 0, 1200, 1000}));
  EXPECT_EQ(two.segments[1].clip, (ClipRect{1200, 1000, 0, 0})) << "a clip beyond the surface becomes empty";
}

TEST(NextRepaintTime, WaitsTheRemainingTimeButAtLeastASecond) {
  // The two clocks start at unrelated values, so only the time remaining on the wall clock may
  // carry over to the steady one.
  const auto wall = std::chrono::system_clock::time_point{} + 1000h;
  const auto now = std::chrono::steady_clock::time_point{} + 5h;
  EXPECT_EQ(next_repaint_time(std::nullopt, wall, now), std::nullopt);
  EXPECT_EQ(next_repaint_time(wall + 30s, wall, now), now + 30s);
  EXPECT_EQ(next_repaint_time(wall + 200ms, wall, now), now + 1s);
  // A moment already past also waits a second, which keeps an overdue repaint from looping without
  // pause.
  EXPECT_EQ(next_repaint_time(wall - 5s, wall, now), now + 1s);
}

}  // namespace
}  // namespace quorin::gpu
