#include "ui/chrome/sidebar/sidebar_wheel.h"

#include <cmath>

#include <gtest/gtest.h>

#include <cmath>

#include "sidebar_fixture.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {
namespace {

using testing::plain_sidebar;

const SidebarMetrics kWheelMetrics{.font_size = 14, .scale = 1, .top_inset = 40};

// Forty rows in the first panel (the others folded), one of them wider
// than the panel: it overflows both ways.
Sidebar overflowing_sidebar(bool wide_row) {
  Sidebar s = plain_sidebar(40);
  for (std::size_t p = 1; p < s.panels.size(); ++p) s.panels[p].collapsed = true;
  if (wide_row) s.sections[0].rows[5].depth = 12;
  return s;
}

// Wheel steps on a panel's content: down by -dy within the overflow,
// sideways only when the rows are wider than the panel.
TEST(SidebarWheel, StepsScrollThePanelWithinItsOverflows) {
  struct Case {
    const char* what;
    bool wide_row;
    bool sideways;
    float dx, dy;
    float start_y;
    float want_x;  // -1: the overflow
    float want_y;  // -1: the overflow
    bool moved;
  };
  const Case cases[] = {
      {"down", false, false, 0, -30, 0, 0, 30, true},
      {"past the end", false, false, 0, -1e5F, 0, 0, -1, true},
      {"up at the top", false, false, 0, 40, 0, 0, 0, false},
      {"sideways lean without room sideways goes down", false, false, -50, -20, 0, 0, 20, true},
      {"sideways lean", true, false, 25, -5, 0, 25, 0, true},
      {"sideways chord turns dy sideways", true, true, 0, -10, 0, 10, 0, true},
      {"sideways chord without room sideways goes down", false, true, 0, -10, 0, 0, 10, true},
      {"non-finite step", false, false, NAN, NAN, 5, 0, 5, false},
  };
  for (const Case& c : cases) {
    Sidebar s = overflowing_sidebar(c.wide_row);
    s.sections[0].scroll_y = c.start_y;
    const SidebarFrame f = sidebar_frame(s, kWheelMetrics, 1000, 800);
    const float overflow_y = panel_vertical_overflow(f, 0);
    const float overflow_x = panel_horizontal_overflow(f, 0);
    EXPECT_EQ(scroll_panel_by_wheel(s, f, 0, c.sideways, c.dx, c.dy), c.moved) << c.what;
    EXPECT_FLOAT_EQ(s.sections[0].scroll_x, c.want_x < 0 ? overflow_x : c.want_x) << c.what;
    EXPECT_FLOAT_EQ(s.sections[0].scroll_y, c.want_y < 0 ? overflow_y : c.want_y) << c.what;
  }
}

// At a window point: the panel under it scrolls; a point between panels or
// beside the sidebar takes nothing; a header with more tabs than room
// moves its tabs instead.
TEST(SidebarWheel, APointPicksThePanelAndItsHeaderBandMovesItsTabs) {
  Sidebar s = overflowing_sidebar(false);
  const SidebarFrame f = sidebar_frame(s, kWheelMetrics, 1000, 800);
  const PanelSpan span = f.spans.front();
  const float body_y = f.rect.y + span.header_bottom + 40;
  EXPECT_TRUE(sidebar_wheel_at(s, f, f.rect.x + 50, body_y, false, 0, -30));
  EXPECT_FLOAT_EQ(s.sections[0].scroll_y, 30);
  EXPECT_FALSE(sidebar_wheel_at(s, f, f.rect.x + f.rect.width + 5, body_y, false, 0, -30));
  EXPECT_FLOAT_EQ(s.sections[0].scroll_y, 30);

  // Every section in the first panel of a 140-px sidebar: even with the
  // hidden ones as 20-px icons the seven tabs do not fit.
  Sidebar tabs = plain_sidebar(40);
  tabs.width = tabs.displayed_width = 140;
  tabs.panels = {SidebarPanel{.section_count = tabs.sections.size(), .weight = 1,
                              .selected_kind = tabs.sections[0].kind}};
  const SidebarFrame tf = sidebar_frame(tabs, kWheelMetrics, 1000, 800);
  ASSERT_GT(panel_tab_overflow(tf, 0), 15.0F);
  const float header_y = tf.rect.y + tf.spans.front().top + 10;
  EXPECT_TRUE(sidebar_wheel_at(tabs, tf, tf.rect.x + 40, header_y, false, 0, -15));
  EXPECT_FLOAT_EQ(tabs.panels[0].tab_scroll, 15);
  EXPECT_FLOAT_EQ(tabs.sections[0].scroll_y, 0) << "the content stays";
}

}  // namespace
}  // namespace quorin::ui
