/*
 * Checks how several lifts of one pane combine into a single fade, and that painting applies it
 * only to the rects that pane added.
 */
#include "ui/window/frame/pane_fade.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpu/shapes.h"

namespace quorin::ui {
namespace {

TEST(PaneFade, CombinesEntries) {
  const std::vector<PaneLift> fades = {{1, 0.5f}, {2, 0.2f}, {1, 0.5f}};
  // What stays visible is multiplied: 0.5 * 0.5 = 0.25 is left of pane 1, a fade of 0.75. A pane
  // without an entry has 0.
  EXPECT_FLOAT_EQ(pane_fade(fades, 1), 0.75f);
  EXPECT_FLOAT_EQ(pane_fade(fades, 2), 0.2f);
  EXPECT_FLOAT_EQ(pane_fade(fades, 3), 0.0f);
}

TEST(PaneFade, PanesPaintInLayoutOrderAndOnlyALiftedPaneLosesAlpha) {
  PaneLayout layout;
  layout.rects = {{1, {0, 0, 100, 100}}, {2, {102, 0, 98, 100}}};
  layout.lifts = {{2, 0.5f}, {2, 0.5f}};
  gpu::FrameLayers frame(200, 100);
  // Something drawn before the panes keeps its alpha.
  frame.layers[0].rects.push_back(gpu::rect_instance(gpu::Color{0xFFFFFFFFu}, 0, 0, 1, 1, 0));
  std::vector<std::uint32_t> order;
  paint_each_pane_faded(frame, layout, [&](const PaneRect& r) {
    order.push_back(r.pane_id);
    // Two rects per pane show that the fade reaches all a pane adds: index 0 is the earlier rect,
    // 1 and 2 are pane 1's, 3 and 4 pane 2's.
    frame.layers[0].rects.push_back(gpu::rect_instance(gpu::Color{0xFFFFFFFFu}, r.rect.x, 0, 10, 10, 0));
    frame.layers[0].rects.push_back(gpu::rect_instance(gpu::Color{0xFFFFFFFFu}, r.rect.x, 20, 10, 10, 0));
  });
  EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 2}));
  const auto& rects = frame.layers[0].rects;
  ASSERT_EQ(rects.size(), 5u);
  EXPECT_FLOAT_EQ(rects[0].a, 1.0f);
  EXPECT_FLOAT_EQ(rects[1].a, 1.0f);
  EXPECT_FLOAT_EQ(rects[2].a, 1.0f);
  EXPECT_FLOAT_EQ(rects[3].a, 0.25f);  // two fades of 0.5
  EXPECT_FLOAT_EQ(rects[4].a, 0.25f);
}

}  // namespace
}  // namespace quorin::ui
