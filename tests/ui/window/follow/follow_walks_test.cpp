#include "ui/window/follow/follow_walks.h"

#include <gtest/gtest.h>

#include "ui/views/panes/pane_tree.h"
#include "ui/views/panes/tab_context.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {
namespace {

// Window [[A over B] | C]: its badges read A 1, C 2, B 3, and other windows
// number its groups the same; a saved session keeps the tree's order.
TEST(FollowWalks, OtherWindowsNumberGroupsAsTheBadgesDo) {
  TabContext ctx;
  UiState ui = new_ui_state(ctx, "/nowhere", [] {}, 800.0F);
  const std::uint32_t a = ui.focused_pane_id;
  const auto c = split_pane(ui.pane_root, a, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
  ASSERT_TRUE(c);
  const auto b = split_pane(ui.pane_root, a, SplitDirection::Stacked, ui.next_pane_id, 400.0F, ctx);
  ASSERT_TRUE(b);
  EXPECT_EQ(window_groups_by_position(ui), (std::vector<std::uint32_t>{a, *c, *b}));
  EXPECT_EQ(window_group_ids(ui), (std::vector<std::uint32_t>{a, *b, *c}));
}

}  // namespace
}  // namespace quorin::ui
