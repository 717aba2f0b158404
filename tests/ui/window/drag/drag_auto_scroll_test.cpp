#include "ui/window/drag/drag_auto_scroll.h"

#include <string>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_reset.h"
#include "support/temp_dir.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/pane_view/pane_view_scrollbars.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

TEST(DragAutoScrollTest, EdgeFactorsRunFromTheZonesInnerEdgeToTheBandsEdge) {
  struct Case {
    float pointer, zone, factor;
  };
  // A band from 100 to 500.
  const Case cases[] = {
      {130, 30, 0.0F},    // exactly at the inner edge of the top zone
      {115, 30, -0.5F},   // half way in
      {100, 30, -1.0F},   // at the edge
      {40, 30, -1.0F},    // beyond it
      {470, 30, 0.0F},    // the bottom zone's inner edge
      {485, 30, 0.5F},
      {900, 30, 1.0F},
      {300, 30, 0.0F},    // the middle
      {100, 0, 0.0F},     // no zone
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(auto_scroll_edge_factor(100, 500, c.pointer, c.zone), c.factor) << c.pointer;
  }
  EXPECT_EQ(auto_scroll_edge_factor(100, 100, 90, 30), 0.0F) << "an empty band";
}

TEST(DragAutoScrollTest, ZonesAndSpeeds) {
  const float line = 22.0F;
  EXPECT_FLOAT_EQ(auto_scroll_zone(1000, line), 33.0F);
  // A band shorter than 4.5 lines: a third of it at each end.
  EXPECT_FLOAT_EQ(auto_scroll_zone(60, line), 20.0F);

  // At first 8 lines per second times the factor; after 1.2 s the larger of
  // 24 lines and 1.2 band lengths per second.
  EXPECT_FLOAT_EQ(auto_scroll_amount(1.0F, 1.0F, 0.0F, 300, line), 8 * line);
  EXPECT_FLOAT_EQ(auto_scroll_amount(-0.5F, 1.0F, 0.0F, 300, line), -4 * line);
  EXPECT_FLOAT_EQ(auto_scroll_amount(1.0F, 1.0F, 1.2F, 300, line), 24 * line);
  EXPECT_FLOAT_EQ(auto_scroll_amount(1.0F, 1.0F, 5.0F, 1000, line), 1200.0F);
  EXPECT_FLOAT_EQ(auto_scroll_amount(1.0F, 0.5F, 0.6F, 300, line), 0.5F * 16 * line);
}

// A band held at the bottom of a long list scrolls it and keeps its
// anchor on the same row; over the middle nothing scrolls and the hold
// time resets.
TEST(DragAutoScrollTest, ABandAtTheEdgeScrollsAndKeepsItsAnchor) {
  store::reset_all_settings_for_tests();
  quorin::testing::EnglishTexts english;
  quorin::testing::TempDir dir;
  for (int i = 0; i < 200; ++i) dir.write("a/f" + std::to_string(1000 + i), "x");
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, (dir.path() / "a").string(), [] {}, 800.0F);
  const Rect content{0, 0, 800, 600};
  Pane& pane = focused_pane(ui);
  const Rect at = *pane_rect_of(layout_panes(ui, content), pane.id);
  const DetailsListGeometry g = details_list_geometry(pane, at.width, at.height);
  const float anchor = g.list_top + 2.5F * g.row_height;
  ui.pointer.capture = capture::RubberBand{.press_x = 40, .press_y = anchor, .pane_id = pane.id, .started = true};
  ui.pointer_x = at.x + 100;
  ui.pointer_y = at.y + g.area_height - g.bottom_reserve - 1;
  float hold = 0;
  EXPECT_TRUE(step_drag_auto_scroll(ui, content, 0.25F, hold));
  EXPECT_TRUE(step_drag_auto_scroll(ui, content, 0.25F, hold));
  const float scrolled = active_tab(pane).list_scroll;
  EXPECT_GT(scrolled, 0.0F);
  EXPECT_FLOAT_EQ(hold, 0.5F);
  EXPECT_FLOAT_EQ(std::get<capture::RubberBand>(ui.pointer.capture).press_y, anchor - scrolled);

  ui.pointer_y = at.y + (g.list_top + g.area_height) / 2;
  EXPECT_FALSE(step_drag_auto_scroll(ui, content, 0.25F, hold));
  EXPECT_EQ(hold, 0.0F);
  EXPECT_EQ(active_tab(pane).list_scroll, scrolled);

  // At the same bottom edge but on the list's scrollbar nothing scrolls.
  const std::optional<VerticalScrollbar> bar = list_view_scrollbar(pane, at.width, at.height);
  ASSERT_TRUE(bar);
  ui.pointer_x = at.x + bar->track_x + bar->track_width / 2;
  ui.pointer_y = at.y + bar->track_y + bar->track_height - 1;
  EXPECT_FALSE(step_drag_auto_scroll(ui, content, 0.25F, hold));
  EXPECT_EQ(hold, 0.0F);
  EXPECT_EQ(active_tab(pane).list_scroll, scrolled);
  store::reset_all_settings_for_tests();
}

}  // namespace
}  // namespace quorin::ui
