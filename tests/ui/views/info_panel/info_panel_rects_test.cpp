#include "ui/views/info_panel/info_panel_rects.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "store/settings/settings_reset.h"

namespace quorin::ui {
namespace {

TEST(InfoPanelRects, ThePreviewKeeps96PxUnlessThePanelIsLower) {
  struct Case {
    Rect panel;
    float strip;
    Rect content;
  };
  const Case cases[] = {
      {{0, 0, 300, 100}, 206.1F, {16, 16, 268, 68}},   // lower than 96: the whole inset height
      {{10, 20, 300, 400}, 206.1F, {26, 36, 268, 161.9F}},
      {{0, 0, 300, 200}, 150.0F, {16, 16, 268, 96}},   // the strip gives way
      {{0, 0, 20, 20}, 0.0F, {16, 16, 1, 1}},
  };
  for (const Case& c : cases) {
    const Rect r = panel_content_rect(c.panel, c.strip);
    EXPECT_FLOAT_EQ(r.x, c.content.x);
    EXPECT_FLOAT_EQ(r.y, c.content.y);
    EXPECT_FLOAT_EQ(r.width, c.content.width);
    EXPECT_NEAR(r.height, c.content.height, 1e-3F) << c.panel.height;
  }
}

// A 800 x 600 pane whose header band is 30 + 28 + 4 = 62 px; the info strip
// is automatic (206.1 px at the default 22-px line).
class InfoPanelRectsByView : public ::testing::Test {
 protected:
  InfoPanelRectsByView() { store::reset_all_settings_for_tests(); }
  ~InfoPanelRectsByView() override { store::reset_all_settings_for_tests(); }
  PaneViewGeometry pane_for(const Tab& tab) const {
    const PaneHeaderMetrics header{.tab_strip = 30, .toolbar_row = 28, .text_line = 22};
    return PaneViewGeometry{.pane = {0, 0, 800, 600}, .header = header, .bottom_band = 20,
                            .split = split_preview_panel(tab, header, 800, 600, 20)};
  }
  Tab tab;
};

TEST_F(InfoPanelRectsByView, EachViewShowsItsItemInItsOwnPlace) {
  // A preview tab: the whole area below the header and above the band.
  tab.location = fs::preview_location();
  EXPECT_EQ(info_panel_area(tab, pane_for(tab)), (Rect{0, 62, 800, 518}));
  const Rect preview = *info_panel_rect(tab, pane_for(tab));
  EXPECT_EQ(preview.y, 78);
  EXPECT_NEAR(preview.height, 486 - 206.1F, 1e-3);

  // The docked panel of the details view.
  tab.location = "/home";
  tab.preview_hidden = false;
  tab.preview_side = 1;
  const PaneViewGeometry docked = pane_for(tab);
  ASSERT_TRUE(docked.split.panel);
  EXPECT_EQ(info_panel_area(tab, docked), docked.split.panel);
  EXPECT_EQ(info_panel_rect(tab, docked), docked_info_panel_rect(tab, docked.split));
  EXPECT_EQ(info_panel_rect_at(tab, docked), info_panel_rect(tab, docked));

  // The gallery: the stage above a 122-px strip, the content inset in it.
  tab.view_mode = fs::ViewMode::Gallery;
  tab.gallery_details_hidden = true;
  const PaneViewGeometry gallery = pane_for(tab);
  EXPECT_EQ(info_panel_area(tab, gallery), std::nullopt);
  EXPECT_EQ(info_panel_rect_at(tab, gallery), (Rect{0, 62, 800, 396}));
  EXPECT_EQ(info_panel_rect(tab, gallery), (Rect{16, 78, 768, 396 - 32 - 18 - 22}));

  // The columns view without a file highlighted in its last column.
  tab.view_mode = fs::ViewMode::Columns;
  EXPECT_EQ(info_panel_area(tab, pane_for(tab)), std::nullopt);
  EXPECT_EQ(info_panel_rect(tab, pane_for(tab)), std::nullopt);
  EXPECT_EQ(columns_preview_column_rect(tab, 800, 600, 62, 20), std::nullopt);
}

}  // namespace
}  // namespace quorin::ui
