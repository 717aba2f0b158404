/*
 * Checks that open tabs follow a change of the configured zoom and icon levels. The settings carry
 * a generation number, and follow_view_levels compares it with the last one seen, adjusts the tabs
 * of the whole pane tree once, and reports whether it did so. The test builds two panes with three
 * tabs in different states, changes three level lists, and then checks each tab's levels, scroll
 * position and shown icon size.
 */
#include "ui/chrome/window_panes/resnap_view_levels.h"

#include <gtest/gtest.h>

#include "fs/tabs/view_settings.h"
#include "store/settings/settings_reset.h"
#include "store/settings/view_levels.h"
#include "support/temp_dir.h"
#include "ui/pane_test_support.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

class ResnapViewLevels : public ::testing::Test {
 protected:
  // The settings outlive a single test, so they are reset on both sides to keep custom levels from
  // leaking into or out of it.
  void SetUp() override { store::reset_all_settings_for_tests(); }
  void TearDown() override { store::reset_all_settings_for_tests(); }
};

TEST_F(ResnapViewLevels, EveryTabOfEveryPaneMovesToTheNearestConfiguredLevels) {
  quorin::testing::TempDir dir;
  UiState ui = new_ui_state(ui::TabContext{}, dir.path().string(), [] {}, 800.0F);
  // Starts from the current generation, so the first call below has no change to report.
  ui.frame.view_levels_seen = store::view_levels_generation();
  const std::uint32_t second = ui.next_pane_id++;
  ASSERT_TRUE(insert_pane_beside(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, true,
                                 testing::make_pane(second), ui.next_pane_id));
  Pane& pane = *find_pane(ui.pane_root, second);
  pane.tabs.push_back(ui::build_file_tab(ui::TabContext{}, "/elsewhere", {}));

  // Default icon sizes 16, 32, 38, 45, 53, 62, 72, ...
  Tab& first = active_tab(focused_pane(ui));
  first.view_mode = fs::ViewMode::Details;
  first.zoom_percent = {115, 130, 115};
  first.list_scroll = 230.0F;
  fs::set_icon_level(first, 6);  // 72 px
  first.shown_icon_level = 6.4F;
  fs::set_icon_level(pane.tabs[0], 2);  // 38 px
  fs::set_icon_level(pane.tabs[1], 1);  // 32 px
  pane.tabs[1].shown_icon_level = 9.5F;  // still gliding from a longer list

  ASSERT_FALSE(follow_view_levels(ui.pane_root, ui.frame.view_levels_seen)) << "nothing changed yet";
  ASSERT_TRUE(store::set_view_levels(store::ViewLevelKind::List, {90, 120}));
  ASSERT_TRUE(store::set_view_levels(store::ViewLevelKind::Columns, {140}));
  ASSERT_TRUE(store::set_icon_view_levels({16, 32, 64, 72, 128}));
  ASSERT_TRUE(follow_view_levels(ui.pane_root, ui.frame.view_levels_seen));
  EXPECT_FALSE(follow_view_levels(ui.pane_root, ui.frame.view_levels_seen)) << "once per change";

  // The first value belongs to neither changed list and stays. 130 moves to 140, the only column
  // level, and 115 moves to 120, which is nearer than 90.
  EXPECT_EQ(first.zoom_percent, (std::array<std::uint16_t, 3>{115, 140, 120}));
  // The scroll offset grows with the zoom: 230 * 120 / 115 = 240.
  EXPECT_FLOAT_EQ(first.list_scroll, 240.0F) << "the shown list keeps its rows at the top";
  EXPECT_EQ(first.icon_level, 3u) << "72 px is now the fourth size";
  // The level moved from 6 to 3, so the shown level jumps there instead of gliding on from 6.4.
  EXPECT_EQ(first.shown_icon_level, 3.0F);
  EXPECT_EQ(pane.tabs[0].icon_level, 1u) << "38 px is nearest to 32";
  EXPECT_EQ(pane.tabs[0].icon_level_size, 32u);
  EXPECT_EQ(pane.tabs[1].icon_level, 1u);
  // The level stays 1, so the glide from 9.5 is only cut to 4, the last index of the five sizes.
  EXPECT_EQ(pane.tabs[1].shown_icon_level, 4.0F) << "same level: the shown level is kept within the list";
}

}  // namespace
}  // namespace quorin::ui
