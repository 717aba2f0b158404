#include "ui/window/frame/frame_walks.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "ui/views/panes/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/panes/welcome_hints.h"
#include "ui/views/panes/tab_context.h"

namespace quorin::ui {
namespace {

TEST(FrameWalks, StartPagesAreBuiltAgainOnlyForANewKeyMapRevision) {
  int builds = 0;
  ui::TabContext ctx;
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

TEST(FrameWalks, PanesWithAnotherColumnSetThanTheWindowsAreListed) {
  // Pane 2 shows This PC; the others show folders.
  PaneNode root = testing::split(testing::leaf(1, "/a"), testing::split(testing::leaf(2, ""), testing::leaf(3, "/b")));
  const store::ColumnSet folders = store::default_column_set(false);
  store::ColumnSet this_pc = store::default_column_set(true);
  this_pc.hidden = 1;
  store::ColumnSet narrow = folders;
  narrow.hidden = 2;
  find_pane(root, 1)->columns = folders;
  find_pane(root, 2)->columns = store::default_column_set(true);
  find_pane(root, 3)->columns = narrow;
  EXPECT_EQ(stale_column_set_panes(root, folders, this_pc),
            (std::vector<StaleColumnSet>{{2, this_pc}, {3, folders}}));
}

}  // namespace
}  // namespace quorin::ui
