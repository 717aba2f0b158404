/*
 * Checks the per-frame steps that move a pane tree's toolbars, menus, view changes, columns and
 * badges. Tests build a small tree, set fields on a pane found by its id, run a step with a frame
 * time and read the same pane back. The steps return true while they want another frame and false
 * once everything has landed. update_pane_badges also compares with the badge_key kept from its
 * previous call, so the order of calls matters in its tests.
 */
#include "ui/window/frame/pane_animations.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// A step this long carries each value to its target in one call.
constexpr float kAnimationsOff = 1.0e6F;
constexpr float kFrameTime = 1.0F / 60.0F;

TEST(PaneAnimations, WithAnimationsOffEveryValueLandsInOneFrame) {
  PaneNode root = testing::split(testing::leaf(1), testing::leaf(2));
  // Refers to the pane inside the tree, so what the steps change in `root` shows through it.
  Pane& pane = *find_pane(root, 2);
  pane.sort_menu.open = true;
  pane.view_options.open_level = 1.0F;  // closing
  pane.view_change.progress = 0.0F;
  pane.group_change.progress = 0.3F;
  pane.toolbar_reveal = 1.0F;  // not focused: hides
  pane.name_column_width = 300.0F;
  pane.column_motion = ColumnMotion{};
  pane.column_motion->name_width_override = 120.0F;
  pane.column_motion->widths[0] = 0.0F;
  // Slot 0 of the widths belongs to the date column here; it starts at 0 and aims for that
  // column's laid-out width.
  pane.column_motion->target_widths[0] = detail_column_width(pane.column_widths, ColumnKind::Date);  // the date column grows in

  // Pane 1 has the focus and no pane has a rename bar, so pane 2's toolbar must hide while pane
  // 1's must show.
  animate_toolbars(root, 1, std::nullopt, kAnimationsOff);
  animate_pane_state(root, kAnimationsOff);
  // Arrived columns end their animation in the frame they land.
  EXPECT_FALSE(animate_detail_columns(root, std::nullopt, kAnimationsOff));
  EXPECT_FALSE(pane.column_motion.has_value());
  EXPECT_EQ(pane.sort_menu.open_level, 1.0F);
  EXPECT_EQ(pane.view_options.open_level, 0.0F);
  EXPECT_EQ(pane.view_change.progress, 1.0F);
  EXPECT_EQ(pane.group_change.progress, 1.0F);
  EXPECT_EQ(pane.toolbar_reveal, 0.0F);
  EXPECT_EQ(find_pane(root, 1)->toolbar_reveal, 1.0F);

  // A second pass finds everything at its target and asks for no further frame.
  EXPECT_FALSE(animate_toolbars(root, 1, std::nullopt, kAnimationsOff));
  EXPECT_FALSE(animate_pane_state(root, kAnimationsOff));
}

// Pane 1 keeps the focus in each case, so pane 2 shows its toolbar only for a reason of its own.
// The preview tab has both a filter and the rename bar, and still hides the toolbar while the bar
// keeps its height of 30.
TEST(PaneAnimations, ToolbarRevealFollowsFocusFilterAndRenameBar) {
  struct Case {
    const char* name;
    std::function<void(Pane&)> setup;
    std::optional<std::uint32_t> rename_pane;
    float reveal;
    float rename_bar;
  };
  const Case cases[] = {
      {"an unfocused pane hides it", [](Pane&) {}, std::nullopt, 0.0F, 0.0F},
      {"a filter keeps it shown", [](Pane& p) { active_tab(p).filter_text = "x"; }, std::nullopt, 1.0F, 0.0F},
      {"the rename bar's pane shows both", [](Pane&) {}, 2, 1.0F, 30.0F},
      {"a preview tab never shows it",
       [](Pane& p) {
         // The tab is replaced first; a filter set before that would be lost with the old tab.
         active_tab(p) = ui::new_preview_tab(ui::TabContext{}, {});
         active_tab(p).filter_text = "x";
       },
       2, 0.0F, 30.0F},
      {"the start page alone never shows it",
       [](Pane& p) { active_tab(p) = ui::build_file_tab(ui::TabContext{}, fs::welcome_location(), {}); },
       std::nullopt, 0.0F, 0.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tree per case, so no reveal or bar height carries over from the one before.
    PaneNode root = testing::split(testing::leaf(1), testing::leaf(2));
    Pane& pane = *find_pane(root, 2);
    c.setup(pane);
    animate_toolbars(root, 1, c.rename_pane, kAnimationsOff);
    EXPECT_EQ(pane.toolbar_reveal, c.reveal);
    EXPECT_EQ(pane.rename_bar_height, c.rename_bar);
  }
}

TEST(PaneAnimations, AToolbarRevealMovesOverFramesAndSnapsWithoutAnotherFrame) {
  PaneNode root = testing::leaf(1);
  Pane& pane = *find_pane(root, 1);
  pane.toolbar_reveal = 0.0F;
  EXPECT_TRUE(animate_toolbars(root, 1, std::nullopt, kFrameTime));
  EXPECT_GT(pane.toolbar_reveal, 0.0F);
  EXPECT_LT(pane.toolbar_reveal, 1.0F);

  // Close enough to 1 to snap: the value becomes exactly 1 and the call returns false, so no frame
  // is spent on the last 0.0005.
  pane.toolbar_reveal = 0.9995F;
  EXPECT_FALSE(animate_toolbars(root, 1, std::nullopt, kFrameTime));
  EXPECT_EQ(pane.toolbar_reveal, 1.0F);
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

TEST(PaneAnimations, DetailColumnsGlideToTheirLayoutAndStayWhileAColumnIsDragged) {
  PaneNode root = testing::leaf(1);
  Pane& pane = *find_pane(root, 1);
  pane.name_column_width = 300.0F;
  const float date_width = detail_column_width(pane.column_widths, ColumnKind::Date);
  pane.column_motion = ColumnMotion{};
  pane.column_motion->widths[0] = 0.0F;
  pane.column_motion->target_widths[0] = detail_column_width(pane.column_widths, ColumnKind::Date);

  EXPECT_TRUE(animate_detail_columns(root, std::nullopt, kFrameTime));
  const float first = *pane.column_motion->widths[0];
  EXPECT_GT(first, 0.0F);
  EXPECT_LT(first, date_width);

  // Landed but dragged: the state stays for the drag to use.
  EXPECT_FALSE(animate_detail_columns(root, 1, kAnimationsOff));
  ASSERT_TRUE(pane.column_motion.has_value());
  EXPECT_EQ(*pane.column_motion->widths[0], date_width);
  // Once the drag is over, an ordinary frame finds the widths already landed and drops the motion
  // state.
  EXPECT_FALSE(animate_detail_columns(root, std::nullopt, kFrameTime));
  EXPECT_FALSE(pane.column_motion.has_value());
}

TEST(PaneBadges, ABadgeTakesItsNumberAndFlashesWhenAShownNumberChanges) {
  PaneNode root = testing::split(testing::leaf(1), testing::leaf(2));
  const std::vector<PaneRect> rects{{1, Rect{0, 0, 100, 100}}, {2, Rect{100, 0, 100, 100}}};
  // Numbers appear: no flash, since nothing was shown before.
  update_pane_badges(root, rects, true, kFrameTime);
  // The second number is the one shown: 2 from the pane's place in reading order, and 1 later,
  // when the pane previews pane 1.
  EXPECT_EQ(find_pane(root, 2)->badge_key, (std::array<std::uint64_t, 2>{1, 2}));
  EXPECT_EQ(find_pane(root, 2)->badge_flash, 0.0F);

  // Pane 2 now previews pane 1 and shows its number, with a flash that fades.
  active_tab(*find_pane(root, 2)) = ui::new_preview_tab(
      ui::TabContext{},
      {.kind = fs::PreviewFollow::Kind::Group, .pane_id = 1, .tab_id = 0, .remote_window = {}, .path = {}});
  EXPECT_TRUE(update_pane_badges(root, rects, true, 0.35F));
  EXPECT_EQ(find_pane(root, 2)->badge_key, (std::array<std::uint64_t, 2>{1, 1}));
  // A step of 0.35 leaves 0.5, and an equal second step takes the rest; that call returns false.
  EXPECT_FLOAT_EQ(find_pane(root, 2)->badge_flash, 0.5F);
  EXPECT_FALSE(update_pane_badges(root, rects, true, 0.35F));
  EXPECT_EQ(find_pane(root, 2)->badge_flash, 0.0F);
}

TEST(PaneBadges, OnlyANumberReplacedByAnotherFlashes) {
  struct Case {
    const char* what;
    bool shown_before;
    bool shown_after;
    bool swapped;  // the panes trade places in reading order
    bool flashes;
  };
  const Case cases[] = {
      {"numbers appear", false, true, false, false},
      {"numbers go away", true, false, false, false},
      {"a number changes", true, true, true, true},
      {"nothing changes", true, true, false, false},
  };
  for (const Case& c : cases) {
    PaneNode root = testing::split(testing::leaf(1), testing::leaf(2));
    const std::vector<PaneRect> rects{{1, Rect{0, 0, 100, 100}}, {2, Rect{100, 0, 100, 100}}};
    // The same ids with their rectangles traded: pane 2 now comes first in reading order, so its
    // number goes from 2 to 1.
    const std::vector<PaneRect> swapped{{1, Rect{100, 0, 100, 100}}, {2, Rect{0, 0, 100, 100}}};
    // The first call only sets what was shown before; the second one makes the change that may
    // flash.
    update_pane_badges(root, rects, c.shown_before, kFrameTime);
    update_pane_badges(root, c.swapped ? swapped : rects, c.shown_after, kFrameTime);
    // One frame takes only a small part of a flash, so one that has just started is still above 0.
    EXPECT_EQ(find_pane(root, 2)->badge_flash > 0.0F, c.flashes) << c.what;
  }
}

}  // namespace
}  // namespace quorin::ui
