#include <gtest/gtest.h>

#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "store/quickbar/quick_bar.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/file_view/tab_strip_metrics.h"
#include "ui/chrome/topband/top_band.h"

namespace quorin::ui {
namespace {

class PaneGeometry : public ::testing::Test {
 protected:
  void SetUp() override { store::reset_all_settings_for_tests(); }
  void TearDown() override { store::reset_all_settings_for_tests(); }
};

TEST_F(PaneGeometry, TabWidthsAndPlacement) {
  struct Case {
    bool own, scroll;
    std::vector<float> natural;
    float width;
    std::vector<TabPlacement> tabs;
    float new_tab_x, total_height, content_width;
  };
  // Strip height 30 at the defaults: tabs sit at y 4; the first at x 12.
  const Case cases[] = {
      // Full names clamp to 80..180 and follow 8 px apart.
      {true, true, {50, 120, 400}, 800, {{12, 4, 80}, {100, 4, 120}, {228, 4, 180}}, 416, 30, 420},
      // Shrink: all take the smaller of the largest and the fitting width.
      {false, true, {100, 150}, 800, {{12, 4, 150}, {170, 4, 150}}, 328, 30, 332},
      {false, true, {150, 150, 150}, 300, {{12, 4, 80}, {100, 4, 80}, {188, 4, 80}}, 276, 30, 280},
      // Wrap: the button that no longer fits takes a row of its own.
      {true, false, {180, 180}, 400, {{12, 4, 180}, {200, 4, 180}}, 12, 58, 388},
      // No tabs: the button at the first tab's place.
      {true, true, {}, 400, {}, 12, 30, 16},
  };
  for (const Case& c : cases) {
    const TabStripLayout layout = place_tabs(c.own, c.scroll, c.natural, c.width, 0, 0);
    EXPECT_EQ(layout.tabs, c.tabs) << c.width;
    EXPECT_FLOAT_EQ(layout.new_tab_x, c.new_tab_x) << c.width;
    EXPECT_FLOAT_EQ(layout.total_height, c.total_height) << c.width;
    EXPECT_FLOAT_EQ(layout.content_width, c.content_width) << c.width;
  }
}

TEST_F(PaneGeometry, HiddenQuickBarLeavesTheTopBandButtonsClear) {
  store::QuickBarSettings off = store::quick_bar_settings();
  off.layout = store::QuickBarLayout::off;
  ASSERT_TRUE(store::set_quick_bar_settings(off));
  const PaneRect left{1, {0, 0, 400, 600}};
  const PaneRect right{2, {402, 0, 398, 600}};
  for (const float spacing : {1.0F, 1.5F}) {
    for (const float font : {10.0F, 20.0F}) {
      store::spacing.set(spacing);
      store::font_size.set(font);
      const float row = tab_strip_metrics().height;
      const float buttons_end = sidebar_toggle_rect(row).x + sidebar_toggle_rect(row).width;
      EXPECT_LT(main_menu_button_rect(row).x, sidebar_toggle_rect(row).x);
      for (const PaneLayout& layout : {PaneLayout{{left}, {}, {}, {}, {}, false},
                                       PaneLayout{{left, right}, {}, {}, {}, {}, false}}) {
        const float inset = tab_strip_left_inset(layout, 0, 0);
        const std::vector<float> natural = {120, 120};
        const TabStripLayout tabs = place_tabs(true, true, natural, 400, inset, 0);
        ASSERT_FALSE(tabs.tabs.empty());
        EXPECT_GE(tabs.tabs.front().x, buttons_end) << spacing << " " << font;
      }
    }
  }
  EXPECT_FLOAT_EQ(tab_strip_left_inset(PaneLayout{{right}, {}, {}, {}, {}, false}, 402, 0), 0);  // past the buttons
}

TEST_F(PaneGeometry, InsetsBadgesAndOrdinals) {
  const PaneRect left{1, {0, 0, 400, 600}};
  const PaneRect right{2, {402, 0, 398, 600}};
  const PaneRect below{3, {0, 300, 400, 300}};
  PaneLayout one{{left}, {}, {}, {}, {}, false};
  EXPECT_FALSE(pane_badge_rect(one, 0));
  EXPECT_FLOAT_EQ(tab_strip_left_inset(one, 0, 0), 0);    // the window manager's buttons lie outside the window
  EXPECT_FLOAT_EQ(tab_strip_left_inset(one, 0, 40), 0);   // below the top band
  EXPECT_FLOAT_EQ(tab_strip_right_inset(right, 800), 50);  // 8 px clear of the 42-px band
  EXPECT_FLOAT_EQ(tab_strip_right_inset(below, 800), 0);

  PaneLayout two{{left, right, below}, {}, {}, {}, {}, false};
  EXPECT_FLOAT_EQ(pane_badge_width(2, std::nullopt), 19);  // F + 5, within 16..22
  EXPECT_FLOAT_EQ(pane_badge_width(10, std::nullopt), 2 * 14 * 0.62F + 10);
  EXPECT_FLOAT_EQ(pane_badge_width(3, 12u), 3 * 14 * 0.62F + 16);
  EXPECT_FLOAT_EQ(tab_strip_left_inset(two, 402, 0), 26);  // badge only: the pane lies past the clearance
  const auto badge = pane_badge_rect(two, 26);
  ASSERT_TRUE(badge);
  EXPECT_FLOAT_EQ(badge->x, 12);  // ends 7 px before the first tab at 38
  EXPECT_FLOAT_EQ(badge->y, 5.5F);
  EXPECT_EQ(pane_ordinal(two.rects, 2), 2u);
  EXPECT_EQ(pane_ordinal(two.rects, 3), 3u);
  EXPECT_FALSE(pane_ordinal(two.rects, 9));
}

TEST_F(PaneGeometry, HeaderMetricsAndNavigationBand) {
  const PaneHeaderMetrics m = pane_header_metrics(tab_strip_metrics().height);
  EXPECT_FLOAT_EQ(m.tab_strip, 30);
  EXPECT_FLOAT_EQ(pane_header_height(m, false), 62);
  EXPECT_FLOAT_EQ(pane_header_height_full(m), 84);

  const NavBandLayout wide = nav_band_layout(30, {true, true, true}, 800);
  EXPECT_FLOAT_EQ(wide.slots[0].rect.y, 33);
  EXPECT_FLOAT_EQ(wide.slots[3].rect.x, 90);
  EXPECT_FLOAT_EQ(wide.slots[4].rect.x, 116);
  EXPECT_FLOAT_EQ(wide.breadcrumbs.x, 152);
  EXPECT_TRUE(wide.slots[5].present);
  EXPECT_FLOAT_EQ(wide.breadcrumb_list.width, wide.breadcrumbs.width - 24);

  // A narrow band keeps only the back button and drops path editing.
  const NavBandLayout narrow = nav_band_layout(30, {true, true, true}, 140);
  EXPECT_TRUE(narrow.slots[0].present);
  EXPECT_FALSE(narrow.slots[1].present);
  EXPECT_FALSE(narrow.slots[3].present);
  EXPECT_FALSE(narrow.slots[5].present);
}

TEST_F(PaneGeometry, DetailColumnsLayoutEdgesAndDrag) {
  store::ColumnSet set = store::default_column_set(false);  // age, date, type, folders, files, size
  DetailColumnWidths widths;
  set_detail_column_width(widths, ColumnKind::Type, 10);
  EXPECT_FLOAT_EQ(detail_column_width(widths, ColumnKind::Type), 32);
  set_hidden_columns(set, 0b001110);  // hide type, folders, files (bits by kind)

  const DetailColumnLayout layout = layout_detail_columns(set, widths, 200);
  ASSERT_EQ(layout.columns.size(), 3u);
  EXPECT_EQ(layout.columns[0], (ColumnPosition{224, 84, ColumnKind::Age}));
  EXPECT_EQ(layout.columns[1], (ColumnPosition{320, 160, ColumnKind::Date}));
  EXPECT_EQ(layout.columns[2], (ColumnPosition{492, 100, ColumnKind::Size}));
  EXPECT_EQ(detail_header_edge_at(layout, 222), kNameColumnEdge);
  EXPECT_EQ(detail_header_edge_at(layout, 318), static_cast<std::uint8_t>(ColumnKind::Age));
  EXPECT_EQ(detail_header_edge_at(layout, 250), kNoColumn);
  EXPECT_EQ(name_header_cell(layout, 100), kNameColumnEdge);
  EXPECT_EQ(name_header_cell(layout, 330), static_cast<std::uint8_t>(ColumnKind::Date));

  // The painted positions agree with the layout without animation or drag.
  const DetailColumnPositions still = detail_column_positions(set, widths, nullptr, kNoDraggedColumn, 800, 200, 0);
  EXPECT_EQ(still.columns, layout.columns);

  // A hidden column animating in at half its width grows half its gap; one
  // below half a pixel is skipped.
  ColumnMotion anim;
  anim.widths[static_cast<std::size_t>(ColumnKind::Files)] = 35;
  anim.widths[static_cast<std::size_t>(ColumnKind::Folders)] = 0.4F;
  const DetailColumnPositions growing = detail_column_positions(set, widths, &anim, kNoDraggedColumn, 800, 200, 0);
  ASSERT_EQ(growing.columns.size(), 4u);
  EXPECT_EQ(growing.columns[2], (ColumnPosition{486, 35, ColumnKind::Files}));

  // A dragged column stays between the name column and the right margin.
  const auto date = static_cast<std::uint8_t>(ColumnKind::Date);
  EXPECT_FLOAT_EQ(detail_column_positions(set, widths, nullptr, date, 800, 200, -500).columns[1].x, 212);
  EXPECT_FLOAT_EQ(detail_column_positions(set, widths, nullptr, date, 800, 200, 5000).columns[1].x, 628);
  EXPECT_FLOAT_EQ(detail_column_positions(set, widths, nullptr, date, 300, 200, 5000).columns[1].x, 212);
}

}  // namespace
}  // namespace quorin::ui
