/*
 * Refreshes the hints on start pages across a pane tree, building them only when the key map
 * revision differs from the one last used, and drops hints from a tab that shows a folder.
 */
#include "ui/window/frame/frame_walks.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/file_view/welcome_hints.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

TEST(FrameWalks, StartPagesAreBuiltAgainOnlyForANewKeyMapRevision) {
  int builds = 0;
  ui::TabContext ctx;
  // The builder reports revision 0, yet a second refresh at 3 builds nothing: the refresh must
  // record the revision it was given, not the builder's.
  ctx.welcome_hints = [&] {
    ++builds;
    return ui::WelcomeHintTexts{.hints = {{"Open Settings", "Cmd+,"}}, .keymap_revision = 0};
  };
  PaneNode root = testing::split(testing::leaf(1, fs::welcome_location()), testing::leaf(2, "/a"));
  Pane& start = *find_pane(root, 1);
  start.tabs[0].welcome_hints.reset();
  Pane& folder = *find_pane(root, 2);
  folder.tabs[0].welcome_hints = ui::WelcomeHints{};
  folder.active = 5;  // clamped to the last tab

  refresh_welcome_pages(root, ctx, 3);
  EXPECT_EQ(builds, 1);
  ASSERT_TRUE(start.tabs[0].welcome_hints.has_value());
  EXPECT_EQ(start.tabs[0].welcome_hints->hints.size(), 1U);
  EXPECT_FALSE(folder.tabs[0].welcome_hints.has_value());

  refresh_welcome_pages(root, ctx, 3);
  EXPECT_EQ(builds, 1);
  refresh_welcome_pages(root, ctx, 4);
  EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace quorin::ui
