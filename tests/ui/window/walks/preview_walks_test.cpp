/*
 * Checks how preview tabs find what they show: by following a tab, a pane or a pane of another
 * window, or by being pinned to a file. Resolving a preview reads state that earlier steps have
 * stored in it. An item from another window must first be taken, and a pinned file must first be
 * looked at, before resolving reflects it. The tests therefore call those steps in that order, on
 * small pane trees with preview tabs added behind each pane's own tab.
 */
#include "ui/window/walks/preview_walks.h"

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using WalkFollowKind = fs::PreviewFollow::Kind;

Tab following(fs::PreviewFollow follow) { return ui::new_preview_tab(ui::TabContext{}, std::move(follow)); }

// Follows a pane of another window; the window's number is what sets it apart from a follower of a
// pane in this tree.
fs::PreviewFollow remote(std::uint64_t window, std::uint64_t pane) {
  return {.kind = WalkFollowKind::Group, .pane_id = pane, .tab_id = 0, .remote_window = window, .path = {}};
}

fs::PreviewFollow pinned(std::string path) {
  return {.kind = WalkFollowKind::Pin, .pane_id = 0, .tab_id = 0, .remote_window = {}, .path = std::move(path)};
}

TEST(PreviewWalks, RemoteFollowersTakeTheSourcesCurrentItemOnlyWhenItChanged) {
  PaneNode root = testing::split(testing::leaf(1, "/a"), testing::leaf(2, "/b"));
  Pane& pane = *find_pane(root, 2);
  pane.tabs.push_back(following(remote(7, 1)));
  pane.tabs.push_back(following(remote(8, 1)));
  // Both references are taken after the last tab is added, because adding a tab may move the
  // earlier ones. Index 0 is the pane's own tab.
  fs::PreviewView& one = *pane.tabs[1].preview;
  fs::PreviewView& other = *pane.tabs[2].preview;

  // Before anything is taken the follower shows no source.
  EXPECT_EQ(resolve_preview(root, one, 1).kind, FollowTarget::Kind::NoSource);

  // The list is in the opposite order to the followers, and both sources have pane number 1. Only
  // a match on the window gives each follower its own item.
  const std::vector<SourceItem> current{{{8, 1}, "/x/other"}, {{7, 1}, "/x/one"}};
  EXPECT_TRUE(take_followed_item(one, current));
  EXPECT_TRUE(take_followed_item(other, current));
  EXPECT_EQ(one.taken_item, "/x/one");
  EXPECT_EQ(other.taken_item, "/x/other");
  // Taking the same item again reports no change.
  EXPECT_FALSE(take_followed_item(one, current));
  EXPECT_EQ(resolve_preview(root, one, 1).item, "/x/one");
}

TEST(PreviewWalks, PreviewsResolveEachWayOfFollowing) {
  PaneNode root = testing::split(testing::leaf(1, "/a"), testing::leaf(2, "/b"));
  Pane& source = *find_pane(root, 1);
  active_tab(source).cursor = "/a/f";
  // Tab following goes by the tab's id, not by its position, so the id is read from the source
  // here.
  const std::uint64_t source_tab = active_tab(source).tab_id;
  Pane& previews = *find_pane(root, 2);
  previews.tabs.push_back(
      following({.kind = WalkFollowKind::Tab, .pane_id = 0, .tab_id = source_tab, .remote_window = {}, .path = {}}));
  previews.tabs.push_back(following({.kind = WalkFollowKind::Group, .pane_id = 1, .tab_id = 0, .remote_window = {},
                                     .path = {}}));
  // No pane in this tree has the number 9, so this follower must report that its pane is gone.
  previews.tabs.push_back(following({.kind = WalkFollowKind::Group, .pane_id = 9, .tab_id = 0, .remote_window = {},
                                     .path = {}}));
  previews.tabs.push_back(following(pinned("/p.png")));

  // The last argument stays 1 throughout, so the different results come from the way each preview
  // follows.
  const auto target = [&](std::size_t tab) { return resolve_preview(root, *previews.tabs[tab].preview, 1); };
  EXPECT_EQ(target(1).item, "/a/f");
  EXPECT_EQ(target(2).item, "/a/f");
  EXPECT_EQ(target(3).kind, FollowTarget::Kind::PaneGone);
  EXPECT_EQ(target(4).item, "/p.png");
}

TEST(PreviewWalks, TheFirstPaneWithTheFollowButtonHoveredDecides) {
  PaneNode root = testing::four_panes();
  find_pane(root, 2)->tabs.push_back(following(pinned("/p.png")));
  // The added preview is the pane's second tab, and it has to be the active one for its follow
  // button to count.
  find_pane(root, 2)->active = 1;
  find_pane(root, 3)->tabs.push_back(following(remote(7, 4)));
  find_pane(root, 3)->active = 1;
  find_pane(root, 4)->tabs.push_back(following(remote(7, 5)));
  find_pane(root, 4)->active = 1;
  EXPECT_FALSE(hovered_follow_source(root).has_value());

  find_pane(root, 3)->header_hover.code = kFollowButtonHover;
  find_pane(root, 4)->header_hover.code = kFollowButtonHover;
  // Panes 3 and 4 are both hovered, and pane 3 comes first in the tree, so the answer is its
  // source: window 7, pane 4.
  EXPECT_EQ(hovered_follow_source(root), (FollowSource{7, 4}));

  // A pinned preview earlier in tree order follows no source.
  find_pane(root, 2)->header_hover.code = kFollowButtonHover;
  // The search ends at the first hovered pane even when that pane has no source; it does not go on
  // to pane 3.
  EXPECT_FALSE(hovered_follow_source(root).has_value());
}

// Pinned previews look at their file again only after a whole second or
// when pinned to another file; a gone file resolves to no item.
TEST(PreviewWalks, PinnedPreviewsLookAgainAfterASecondOrANewFile) {
  PaneNode root = testing::split(testing::leaf(1, "/a"), testing::leaf(2, "/b"));
  find_pane(root, 2)->tabs.push_back(following(pinned("/p/one.txt")));
  find_pane(root, 2)->tabs.push_back(following(fs::PreviewFollow{}));  // follows the focus: no file of its own
  fs::PreviewView& preview = *find_pane(root, 2)->tabs[1].preview;
  std::vector<std::string> looked;
  bool there = true;
  // Stands in for the file system: it records each path asked for, and the answer can be switched
  // between calls.
  const FileExists exists = [&](const std::string& path) {
    looked.push_back(path);
    return there;
  };
  using std::chrono::milliseconds;
  const std::chrono::steady_clock::time_point t0{std::chrono::seconds(100)};
  // The number of looks is a running total over all steps, and the last field is the answer
  // expected from the call, which may be an older one that was kept.
  struct Step {
    milliseconds at;
    bool there;
    std::string pin;  // empty: unchanged
    std::size_t looks;
    bool exists;
  };
  // Times count from t0. The look at 1000 ms shows that exactly one second is enough, and the one
  // at 1200 ms comes only 200 ms later because the path is new.
  const std::vector<Step> steps{
      {milliseconds(0), true, "", 1, true},          // never looked at: looks
      {milliseconds(400), false, "", 1, true},       // within the second: the answer kept
      {milliseconds(1000), false, "", 2, false},     // a whole second later: looks again
      {milliseconds(1200), true, "/p/two.txt", 3, true},  // pinned to another file: looks at once
  };
  for (const Step& s : steps) {
    there = s.there;
    if (!s.pin.empty()) preview.follow.path = s.pin;
    const std::vector<PinnedPreviewState> states = fixed_path_preview_states(root, t0 + s.at, exists);
    ASSERT_EQ(states.size(), 1U) << "only the pinned preview";
    EXPECT_EQ(states[0], (PinnedPreviewState{preview.follow.path, s.exists})) << s.at.count();
    EXPECT_EQ(looked.size(), s.looks) << s.at.count();
  }
  there = false;
  // The last look was at 1200 ms, so 2400 and then 3600 are each more than a second on and force a
  // new look. Resolving uses the stored answer, which is why the states are refreshed before each
  // check.
  fixed_path_preview_states(root, t0 + milliseconds(2400), exists);
  EXPECT_EQ(resolve_preview(root, preview, 1).kind, FollowTarget::Kind::FileGone);
  there = true;
  fixed_path_preview_states(root, t0 + milliseconds(3600), exists);
  EXPECT_EQ(resolve_preview(root, preview, 1).item, "/p/two.txt");
}

}  // namespace
}  // namespace quorin::ui
