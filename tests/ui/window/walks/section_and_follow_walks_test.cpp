/*
 * Builds a two-pane tree by hand and checks the walks that list which sidebar sections its tabs
 * show and which tabs follow a given pane. Pane 2 gets the near misses too: a repeated section, a
 * plain folder, a tag and a follower of a remote window. The expected lists depend on the order in
 * which the tabs are pushed.
 */
#include "ui/window/walks/section_and_follow_walks.h"

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

Tab following_tab(fs::PreviewFollow follow) { return ui::new_preview_tab(ui::TabContext{}, std::move(follow)); }

// A TabRef is a pane id and a tab index. Each leaf already has its folder's tab at index 0, so the
// four file tabs pushed into pane 2 take 1 to 4, its local follower 5 and its remote follower 6.
TEST(SectionAndFollowWalks, SectionsAndFollowersAreCollectedInTreeOrder) {
  PaneNode root = testing::split(testing::leaf(1, "/a"), testing::leaf(2, "/b"));
  Pane& first = *find_pane(root, 1);
  Pane& second = *find_pane(root, 2);
  first.tabs.push_back(ui::build_file_tab(ui::TabContext{}, fs::sidebar_section_location(4), {}));
  second.tabs.push_back(ui::build_file_tab(ui::TabContext{}, fs::sidebar_section_location(0), {}));
  second.tabs.push_back(ui::build_file_tab(ui::TabContext{}, fs::sidebar_section_location(4), {}));
  second.tabs.push_back(ui::build_file_tab(ui::TabContext{}, "/a", {}));
  second.tabs.push_back(ui::build_file_tab(ui::TabContext{}, fs::tag_location(2), {}));
  using Kind = fs::PreviewFollow::Kind;
  second.tabs.push_back(
      following_tab({.kind = Kind::Group, .pane_id = 1, .tab_id = 0, .remote_window = {}, .path = {}}));
  second.tabs.push_back(
      following_tab({.kind = Kind::Group, .pane_id = 1, .tab_id = 0, .remote_window = 7, .path = {}}));
  first.tabs.push_back(
      following_tab({.kind = Kind::Group, .pane_id = 2, .tab_id = 0, .remote_window = {}, .path = {}}));

  // Three section tabs give two kinds: the second tab for section 4 adds nothing, nor do the
  // folder and tag tabs.
  EXPECT_EQ(hosted_section_kinds(root), (std::vector<std::uint8_t>{3, 1}));
  // The remote follower of pane 1 in window 7 is no follower of this pane 1.
  EXPECT_EQ(tabs_following_pane(root, 1), (std::vector<TabRef>{{2, 5}}));
  // The source {7, 1} is pane 1 of window 7, so window and pane must both match.
  EXPECT_EQ(tabs_following_source(root, {7, 1}), (std::vector<TabRef>{{2, 6}}));
}

}  // namespace
}  // namespace quorin::ui
