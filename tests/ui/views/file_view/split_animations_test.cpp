#include "ui/views/file_view/split_animations.h"

#include <memory>

#include <gtest/gtest.h>

#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {
namespace {

std::unique_ptr<PaneNode> leaf() { return std::make_unique<PaneNode>(PaneNode{Pane{}}); }

// A split whose second child is another split.
PaneNode nested_tree() {
  PaneSplit inner{.first = leaf(), .second = leaf()};
  PaneSplit outer{.first = leaf(), .second = std::make_unique<PaneNode>(PaneNode{std::move(inner)})};
  return PaneNode{std::move(outer)};
}

PaneSplit& inner_split(PaneNode& root) { return *root.split()->second->split(); }

TEST(StepSplitAnimations, SplitsAtRestAreLeftAloneAndALongFrameSettlesAtOnce) {
  PaneNode root = nested_tree();
  root.split()->ratio = 0.3F;
  root.split()->current_ratio = 0.3F;
  EXPECT_FALSE(step_split_animations(root, 1.0F / 60.0F));
  EXPECT_EQ(root.split()->current_ratio, 0.3F);

  // The inner split moves and swaps; a short frame leaves it moving.
  PaneSplit& inner = inner_split(root);
  inner.ratio = 0.8F;
  inner.swap_progress = 1.0F;
  EXPECT_TRUE(step_split_animations(root, 1.0F / 60.0F));
  EXPECT_GT(inner.current_ratio, 0.5F);
  EXPECT_LT(inner.current_ratio, 0.8F);
  EXPECT_EQ(root.split()->current_ratio, 0.3F);

  // Half a second or more reaches every target exactly.
  EXPECT_FALSE(step_split_animations(root, 0.5F));
  EXPECT_EQ(inner.current_ratio, 0.8F);
  EXPECT_EQ(inner.ratio_velocity, 0.0F);
  EXPECT_EQ(inner.swap_progress, 0.0F);
  EXPECT_EQ(inner.swap_velocity, 0.0F);
}

}  // namespace
}  // namespace quorin::ui
