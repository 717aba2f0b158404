#include "ui/window/frame/collect_frame.h"

#include <gtest/gtest.h>

#include "gpu/shapes.h"
#include "ui/pane_test_support.h"

namespace quorin::ui {
namespace {

TEST(CollectFrame, PaneFadeCombinesEntries) {
  const std::vector<PaneLift> fades = {{1, 0.5f}, {2, 0.2f}, {1, 0.5f}};
  EXPECT_FLOAT_EQ(pane_fade(fades, 1), 0.75f);
  EXPECT_FLOAT_EQ(pane_fade(fades, 2), 0.2f);
  EXPECT_FLOAT_EQ(pane_fade(fades, 3), 0.0f);
}

TEST(CollectFrame, PaintersRunInOrderAndFadedPanesLoseAlpha) {
  PaneLayout layout;
  layout.rects = {{1, {0, 0, 100, 100}}, {2, {102, 0, 98, 100}}};
  layout.dividers = {{3, {100, 0, 2, 100}, false}};
  layout.lifts = {{2, 0.5f}, {2, 0.5f}};
  UiState ui;  // the chrome painter below does not look at panes
  std::vector<std::string> order;
  FramePainters painters;
  painters.pane_chrome = [&](const PaneChromeArgs& a) {
    order.push_back("chrome " + std::to_string(a.rect.pane_id));
    a.layers.layers[0].rects.push_back(gpu::rect_instance(gpu::Color{0xFFFFFFFFu}, a.rect.rect.x, 0, 10, 10, 0));
  };
  painters.sidebar = [&](gpu::FrameLayers&, const UiState&) { order.push_back("sidebar"); };
  painters.overlays = [&](gpu::FrameLayers& f, const UiState&) {
    order.push_back("overlays");
    f.layers[2].rects.push_back(gpu::rect_instance(gpu::Color{0xFFFFFFFFu}, 0, 0, 1, 1, 0));
  };
  painters.top_layer = [&](gpu::FrameLayers&, const UiState&) { order.push_back("top"); };
  // Panes are looked up by id: give the tree the two panes.
  PaneSplit split;
  split.first = std::make_unique<PaneNode>(PaneNode{testing::make_pane(1)});
  split.second = std::make_unique<PaneNode>(PaneNode{testing::make_pane(2)});
  split.split_id = 3;
  ui.pane_root.value = std::move(split);
  const gpu::FrameDrawData data = collect_frame(ui, layout, 200, 100, FrameTheme{}, painters);
  EXPECT_EQ(order, (std::vector<std::string>{"chrome 1", "chrome 2", "sidebar", "overlays", "top"}));
  ASSERT_EQ(data.rects.size(), 4u);  // two chrome boxes, one divider, one overlay
  EXPECT_FLOAT_EQ(data.rects[0].a, 1.0f);
  EXPECT_FLOAT_EQ(data.rects[1].a, 0.25f);  // two fades of 0.5
  EXPECT_FLOAT_EQ(data.rects[2].width, 2);  // the divider after the panes
  ASSERT_EQ(data.segments.size(), 2u);      // layer 0, then layer 2
  EXPECT_EQ(data.segments[1].rects_start, 3u);
}

}  // namespace
}  // namespace quorin::ui
