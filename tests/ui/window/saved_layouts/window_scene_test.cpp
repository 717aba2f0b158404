/*
 * Saved window layouts are put back through replace_window_scene, and these tests check which pane
 * ids, focus, tabs, split ratio and dialogs come out. The snapshots are built by hand from leaf_of
 * and two_panes, and the new ids are read back from the pane tree in tree order, because they are
 * handed out only during the replacement. The first test stands apart and checks the rectangle
 * that the panes are laid out in.
 */
#include "ui/window/saved_layouts/window_scene.h"

#include <cmath>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "layout_fixture.h"
#include "store/layouts/blank_tab_record.h"
#include "store/quickbar/quick_bar.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/geometry/content_area.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {
namespace {

using Scene = quorin::testing::LayoutWindowTest;

store::SnapshotNode leaf_of(std::vector<std::string> locations, std::uint64_t active = 0) {
  store::SnapshotLeaf leaf;
  for (const std::string& l : locations) leaf.tabs.push_back(store::blank_tab_record(l));
  leaf.active = active;
  return store::SnapshotNode{std::move(leaf)};
}

// The focused value is a position in tree order, 0 for the first pane, and not a pane id, because
// a snapshot is made before its panes have ids.
store::WindowSnapshot two_panes(store::SnapshotNode first, store::SnapshotNode second, float ratio,
                                std::uint64_t focused) {
  return store::WindowSnapshot{
      .root = store::SnapshotNode{store::SnapshotSplit(std::move(first), std::move(second), ratio,
                                                       store::SplitDirection::Horizontal)},
      .focused = focused};
}

TEST_F(Scene, ThePaneAreaKeepsA2PxMarginAndNeverGoesNegative) {
  // With both parts of the quick bar and the sidebar off, only the margin is left to measure.
  store::QuickBarSettings hidden = store::quick_bar_settings();
  hidden.tools = false;
  hidden.favorites = false;
  store::set_quick_bar_settings(hidden);
  ui.sidebar->focus.open = false;
  ui.sidebar->show_progress = 0;
  struct Case {
    float width, height;
    Rect expected;
  };
  // The margin is taken twice from each side: 800 - 4 = 796 and 600 - 4 = 596. A width of 3 would
  // give -1 and a height of 1 would give -3, and both become 0 while the corner stays at 2, 2.
  for (const Case& c : {Case{800, 600, {2, 2, 796, 596}}, Case{3, 600, {2, 2, 0, 596}}, Case{3, 1, {2, 2, 0, 0}}}) {
    EXPECT_EQ(content_rect(ui, c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
  ui.sidebar->focus.open = true;
  ui.sidebar->show_progress = 1;
  const Rect beside = content_rect(ui, 800, 600);
  EXPECT_GT(beside.x, 2.0F) << "an open sidebar takes the left edge";
  EXPECT_FLOAT_EQ(beside.x + beside.width, 798.0F);
  EXPECT_EQ(layout_pane_area(ui, 800, 600).rects.at(0).rect, beside);
}

TEST_F(Scene, ASectionStaysInItsFirstTabAndTheFocusFallsBackToTheFirstPane) {
  const std::string tags = fs::sidebar_section_location(sidebar_section_slot(SidebarSectionKind::Tags));
  const std::uint32_t before = ui.next_pane_id;
  // The tags section stands in both panes and the focus names pane 7 of two. The second tags tab
  // turns into a blank one instead of being removed, so the second pane's active index 1 still
  // fits.
  replace_window_scene(ui, ctx, two_panes(leaf_of({tags, at("a")}), leaf_of({at("b"), tags}, 1), 0.3F, 7));
  EXPECT_EQ(shown_locations(), (std::vector<std::string>{tags, at("a"), at("b"), ""}));
  std::vector<std::uint32_t> ids;
  collect_pane_ids(ui.pane_root, ids);
  ASSERT_EQ(ids.size(), 2U);
  EXPECT_GE(ids.front(), before) << "ids go on from the window's counter";
  EXPECT_EQ(ui.focused_pane_id, ids.front()) << "a focused index past the panes";
  EXPECT_EQ(find_pane(ui.pane_root, ids[1])->active, 1U);
}

TEST_F(Scene, ARatioThatIsNoNumberSplitsEvenlyAndOverlaysOfTheOldSceneClose) {
  show_confirm_dialog(ui.confirm_dialog, ConfirmKind::delete_permanently, "t", "b");
  ui.confirm_steps.emplace_back(confirm_payload_of(ConfirmKind::delete_permanently), [](UiState&) {});
  // NaN and infinity are not finite and give 0.5, while 2.0 is a number and is only held to the
  // upper limit of 0.95.
  for (const float ratio : {std::nanf(""), INFINITY, 2.0F}) {
    replace_window_scene(ui, ctx, two_panes(leaf_of({at("a")}), leaf_of({at("b")}), ratio, 1));
    const float shown = ui.pane_root.split()->ratio;
    EXPECT_FLOAT_EQ(shown, std::isfinite(ratio) ? 0.95F : 0.5F) << ratio;
  }
  EXPECT_FALSE(ui.confirm_dialog.open);
  EXPECT_TRUE(ui.confirm_steps.empty());
  std::vector<std::uint32_t> ids;
  collect_pane_ids(ui.pane_root, ids);
  EXPECT_EQ(ui.focused_pane_id, ids.at(1));
}

TEST_F(Scene, ActivatingATabReportsOnlyRealChanges) {
  replace_window_scene(ui, ctx, two_panes(leaf_of({at("a"), at("b")}), leaf_of({at("b")}), 0.5F, 1));
  std::vector<std::uint32_t> ids;
  collect_pane_ids(ui.pane_root, ids);
  // A hovered tab is planted here so that the last check can see the activation clear it.
  find_pane(ui.pane_root, ids[0])->hovered_tab = 0;
  // The three refusals are an id without a pane, index 2 in a pane of two tabs, and a tab that is
  // already active in the focused pane.
  EXPECT_FALSE(activate_pane_tab(ui, 999, 0));
  EXPECT_FALSE(activate_pane_tab(ui, ids[0], 2));
  EXPECT_FALSE(activate_pane_tab(ui, ids[1], 0)) << "the focused pane's active tab";
  EXPECT_TRUE(activate_pane_tab(ui, ids[0], 1));
  EXPECT_EQ(ui.focused_pane_id, ids[0]);
  EXPECT_EQ(find_pane(ui.pane_root, ids[0])->active, 1U);
  EXPECT_FALSE(find_pane(ui.pane_root, ids[0])->hovered_tab);
}

}  // namespace
}  // namespace quorin::ui
