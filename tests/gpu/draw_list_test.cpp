/*
 * Tests the steps that turn drawing calls into flat instance arrays. Instances are recorded per
 * layer under a stack of clips, and merge_layers consumes the frame and yields shared arrays plus
 * segments, each holding a clip and index ranges into those arrays. The remaining tests cover the
 * colour arithmetic and the shapes that are all expressed as RectInstance.
 */
#include "gpu/draw_list.h"

#include <cmath>

#include <gtest/gtest.h>

#include "gpu/shapes.h"

namespace quorin::gpu {
namespace {

RectInstance some_rect() { return rect_instance(Color{0xFF0000FFu}, 1, 2, 3, 4, 0); }

TEST(DrawList, ClipFromFloatRect) {
  // Edges are truncated and clamped, and the size is taken from them: x runs from -10.7 to 9.3,
  // giving 0 to 9, and y from 5.9 to 8.9, giving 5 to 8, hence 9 by 3.
  EXPECT_EQ(clip_from_float_rect(100, 100, -10.7f, 5.9f, 20, 3), (ClipRect{0, 5, 9, 3}));
  EXPECT_EQ(clip_from_float_rect(100, 100, 95, 95, 10, 10), (ClipRect{95, 95, 5, 5}));
  // Both x edges clamp to 100, which leaves a width of 0 rather than a negative one.
  EXPECT_EQ(clip_from_float_rect(100, 100, 120, 0, 10, 10), (ClipRect{100, 0, 0, 10}));
  // A NaN edge counts as 0 instead of an undefined conversion.
  EXPECT_EQ(clip_from_float_rect(100, 100, std::nanf(""), 0, 1e30f, 10), (ClipRect{0, 0, 0, 10}));
  EXPECT_EQ(clip_from_float_rect(100, 100, 0, 0, 1e30f, 10), (ClipRect{0, 0, 100, 10}));
}

TEST(DrawList, SegmentsFollowClipChangesAndSkipEmptyRuns) {
  FrameLayers frame(100, 100);
  auto& base = frame.layers[0];
  base.rects.push_back(some_rect());                  // under the surface clip
  push_clip(frame, 0, ClipRect{10, 10, 50, 50});
  // The outer clip ends at 60 on both axes, so the intersection runs from 40 to 60 and is 20 by
  // 20.
  push_clip(frame, 0, ClipRect{40, 40, 100, 100});    // nested: intersected
  base.rects.push_back(some_rect());
  base.glyphs.push_back(GlyphInstance{});
  pop_clip(frame, 0);
  push_clip(frame, 0, ClipRect{0, 0, 5, 5});          // pushed and popped around nothing
  pop_clip(frame, 0);
  pop_clip(frame, 0);
  pop_clip(frame, 0);                                  // the surface clip stays
  base.rects.push_back(some_rect());
  push_clip(frame, 0, ClipRect{200, 200, 10, 10});    // disjoint: empty clip
  base.icons.push_back(IconInstance{});
  pop_clip(frame, 0);

  const FrameDrawData data = merge_layers(std::move(frame));
  ASSERT_EQ(data.segments.size(), 4u);
  EXPECT_EQ(data.segments[0], (DrawSegment{{0, 0, 100, 100}, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(data.segments[1], (DrawSegment{{40, 40, 20, 20}, 1, 2, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(data.segments[2], (DrawSegment{{0, 0, 100, 100}, 2, 3, 0, 0, 1, 1, 0, 0}));
  // An empty clip does not drop the segment; only a run without instances is skipped.
  EXPECT_EQ(data.segments[3].clip.width, 0u);
  EXPECT_EQ(data.segments[3].icons_end, 1u);
}

TEST(DrawList, MergeShiftsLaterLayersPastEarlierOnes) {
  FrameLayers frame(64, 64);
  frame.layers[0].rects = {some_rect(), some_rect()};
  frame.layers[1].rects = {some_rect()};
  frame.layers[2].rects = {some_rect(), some_rect(), some_rect()};
  frame.layers[2].images = {ImageInstance{}};
  // The later time comes first, so keeping the first request would give 9 seconds instead of 5.
  frame.want_repaint_at(std::chrono::system_clock::time_point{} + std::chrono::seconds(9));
  frame.want_repaint_at(std::chrono::system_clock::time_point{} + std::chrono::seconds(5));
  const FrameDrawData data = merge_layers(std::move(frame));
  ASSERT_EQ(data.segments.size(), 3u);
  // Layers 0 and 1 hold 2 + 1 rects, so layer 2 covers indices 3 up to 6, end excluded.
  EXPECT_EQ(data.segments[2].rects_start, 3u);
  EXPECT_EQ(data.segments[2].rects_end, 6u);
  EXPECT_EQ(data.segments[2].images_end, 1u);
  EXPECT_EQ(data.rects.size(), 6u);
  EXPECT_EQ(data.earliest_repaint, std::chrono::system_clock::time_point{} + std::chrono::seconds(5));
  EXPECT_TRUE(merge_layers(FrameLayers(10, 10)).segments.empty());
}

TEST(Color, AlphaAndChannelScaling) {
  const Color white128 = Color::from_bytes(255, 255, 255, 128);
  EXPECT_EQ(scale_alpha(white128, 0.5f), Color::from_bytes(255, 255, 255, 64));
  EXPECT_EQ(scale_alpha(white128, -1).a(), 0);
  // The factor is clamped to the range 0 to 1, so alpha can't grow past its own value.
  EXPECT_EQ(scale_alpha(white128, 7).a(), 128);
  EXPECT_EQ(scale_alpha(Color::from_bytes(0, 0, 0, 1), 0.5f).a(), 1);  // half rounds away from zero
  // 0.5 × 255 is 127.5, which rounds to 128; 1.2 and -3 are clamped first.
  EXPECT_EQ(pack_rgba(1.2f, 0.5f, -3, 1), Color::from_bytes(255, 128, 0, 255));
  const auto red = unpack_rgba(Color{0xFF0000FFu});
  EXPECT_EQ(red, (std::array<float, 4>{1, 0, 0, 1}));
  EXPECT_EQ(scale_rgb(Color::from_bytes(100, 100, 100, 128), 1.5f), Color::from_bytes(150, 150, 150, 128));
  // Channels saturate at 255 instead of wrapping (200 × 2 is 400), and alpha is left alone.
  EXPECT_EQ(scale_rgb(Color::from_bytes(200, 200, 200, 9), 2), Color::from_bytes(255, 255, 255, 9));
}

TEST(Shapes, ArcsLinesAndOutlines) {
  const Color c{0xFFFFFFFFu};
  // Half of a sweep of 10 radians would be 5, so it is capped at pi, a full circle.
  EXPECT_FLOAT_EQ(arc_instance(c, 0, 0, 10, 2, 0, 10).arc_half, kPi);
  // A line without length becomes a round dot: a square of the line width centred on the point,
  // with half that width as radius.
  const RectInstance dot = line_instance(c, 10, 10, 10, 10, 4);
  EXPECT_EQ(dot.snap, 1);
  EXPECT_FLOAT_EQ(dot.x, 8);
  EXPECT_FLOAT_EQ(dot.width, 4);
  EXPECT_FLOAT_EQ(dot.radius, 2);
  const RectInstance seg = line_instance(c, 0, 0, 10, 0, 2);
  // Half the width of 2 plus one more pixel is added on each side, so the box starts at -2 and is
  // 10 + 4 wide and 4 high.
  EXPECT_FLOAT_EQ(seg.x, -2);
  EXPECT_FLOAT_EQ(seg.y, -2);
  EXPECT_FLOAT_EQ(seg.width, 14);
  EXPECT_FLOAT_EQ(seg.height, 4);
  // For a line the radius field carries half the length, and the negative arc_half below sets it
  // apart from an arc.
  EXPECT_FLOAT_EQ(seg.radius, 5);
  EXPECT_FLOAT_EQ(seg.stroke, 2);
  EXPECT_FLOAT_EQ(seg.arc_half, -1);
  EXPECT_EQ(seg.snap, 0);
  std::vector<RectInstance> rects;
  outline_into(c, rects, 0, 0, 10, 10, 1, 0);
  EXPECT_EQ(rects.size(), 4u);
  // Square corners took one rect per side; a rounded outline is a single stroked rect, appended to
  // the four already there.
  outline_into(c, rects, 0, 0, 10, 10, 1, 6);
  ASSERT_EQ(rects.size(), 5u);
  EXPECT_FLOAT_EQ(rects.back().stroke, 1);
}

}  // namespace
}  // namespace quorin::gpu
