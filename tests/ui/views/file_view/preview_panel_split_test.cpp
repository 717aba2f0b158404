/*
 * Checks how a pane's body is divided between the file list and the preview panel, and how that
 * split reaches the pane's final geometry. The inputs are the tab's panel side, size and view
 * mode, the header metrics and the pane's size with its bottom inset. When the panel does not fit
 * or is not wanted, the panel rectangle is absent and the list takes the whole width. The spacing
 * setting is global and moves the body's top, so the split tests set it first.
 */
#include "ui/views/file_view/preview_panel_split.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "store/settings/look_settings.h"
#include "ui/pane_test_support.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// A header of 30 + 28 px, so the body starts at 62 with the spacing of 1.
constexpr PaneHeaderMetrics kHeader{30.0F, 28.0F, 22.0F};
constexpr float kPanelTop = 62.0F;

Tab tab_with_panel(std::uint8_t preview_side, float size) {
  Tab tab = ui::build_file_tab(ui::TabContext{}, "/nowhere", {});
  tab.preview_hidden = false;
  tab.preview_side = preview_side;  // 0 left, 1 right, 2 top, 3 bottom
  tab.preview_size = size;
  return tab;
}

TEST(SplitPreviewPanel, ThePanelIsKeptToWhatLeavesTheListRoom) {
  store::spacing.set(1.0F);
  struct Case {
    std::string what;
    std::uint8_t side;
    float size, width, height, bottom;
    std::optional<Rect> panel;
    ListArea list;
  };
  // The list's height stays the full pane height in each case; a bottom panel is added to the
  // list's bottom inset instead. With 150 wanted over an inset of 20 in 500 px, the panel starts
  // at 500 - 20 - 150 = 330 and the list's inset becomes 170. The largest bottom panel is 500 - 62
  // - 160 = 278, and in 320 px only 98 would be left, less than the 110 a panel needs.
  const std::vector<Case> cases = {
      {"right, 500 wanted of 600", 1, 500, 600, 400, 0, Rect{240, kPanelTop, 360, 338}, {0, kPanelTop, 240, 400, 0}},
      {"left", 0, 200, 600, 400, 10, Rect{0, kPanelTop, 200, 328}, {200, kPanelTop, 400, 400, 10}},
      {"beside in 300 px: no room", 1, 500, 300, 400, 0, std::nullopt, {0, kPanelTop, 300, 400, 0}},
      {"beside, too small asked", 0, 20, 600, 400, 0, Rect{0, kPanelTop, 140, 338}, {140, kPanelTop, 460, 400, 0}},
      {"bottom", 3, 150, 500, 500, 20, Rect{0, 330, 500, 150}, {0, kPanelTop, 500, 500, 170}},
      {"bottom keeps the list 160 high", 3, 900, 500, 500, 0, Rect{0, 222, 500, 278}, {0, kPanelTop, 500, 500, 278}},
      {"top", 2, 120, 500, 500, 0, Rect{0, kPanelTop, 500, 120}, {0, kPanelTop + 120, 500, 500, 0}},
      {"below, no room for 110", 3, 150, 500, 320, 0, std::nullopt, {0, kPanelTop, 500, 320, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PanelSplit split = split_preview_panel(tab_with_panel(c.side, c.size), kHeader, c.width, c.height, c.bottom);
    EXPECT_EQ(split.panel, c.panel);
    EXPECT_EQ(split.list, c.list);
  }
}

TEST(SplitPreviewPanel, OnlyDetailsAndIconsViewsWithTheirPanelOpenShowIt) {
  store::spacing.set(1.0F);
  Tab tab = tab_with_panel(1, 300);
  tab.view_mode = fs::ViewMode::Icons;
  EXPECT_TRUE(split_preview_panel(tab, kHeader, 800, 400, 0).panel);
  tab.view_mode = fs::ViewMode::Gallery;
  EXPECT_FALSE(split_preview_panel(tab, kHeader, 800, 400, 0).panel);
  tab.view_mode = fs::ViewMode::Details;
  tab.preview_hidden = true;
  EXPECT_FALSE(split_preview_panel(tab, kHeader, 800, 400, 0).panel);
}

TEST(PaneViewGeometry, ThePanesRectangleHeaderAndSplit) {
  UiState ui;
  ui.pane_root = PaneNode{testing::make_pane(1)};
  ui.focused_pane_id = 1;
  const Rect content{2, 2, 800, 600};
  const PaneLayout layout = layout_panes(ui, content);
  const auto g = pane_view_geometry(*ui.pane_root.leaf(), layout);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->pane, content);
  // The list gets all 800 px of the content because no panel takes part of this pane.
  EXPECT_EQ(g->split.list.width, 800.0F);
  EXPECT_FALSE(pane_view_geometry(testing::make_pane(5), layout));  // not laid out
  EXPECT_FALSE(pane_view_geometry(Pane{}, layout));                  // no tabs
}

}  // namespace
}  // namespace quorin::ui
