#include <gtest/gtest.h>

#include "sidebar_fixture.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_press_drag.h"
#include "ui/chrome/sidebar/sidebar_scrollbar_drag.h"

namespace quorin::ui {
namespace {

using testing::plain_sidebar;

const SidebarMetrics kDragMetrics{.font_size = 14, .scale = 1, .top_inset = 40};

// A held thumb follows the pointer along its track; past either end the
// scroll stays pinned to 0 or to the overflow, on both axes.
TEST(SidebarScrollDrag, AThumbDraggedPastEitherEndPinsTheScroll) {
  struct Case {
    ScrollbarAxis axis;
    float past;  // how far past the track's far end (+) or start (-) the pointer goes
    bool to_end;
  };
  for (const Case c : {Case{ScrollbarAxis::Vertical, 500, true}, Case{ScrollbarAxis::Vertical, -500, false},
                       Case{ScrollbarAxis::Horizontal, 800, true}, Case{ScrollbarAxis::Horizontal, -800, false}}) {
    Sidebar s = plain_sidebar(40);
    for (std::size_t p = 1; p < s.panels.size(); ++p) s.panels[p].collapsed = true;
    s.sections[0].rows[5].depth = 12;  // wider than the panel
    s.sections[0].scroll_x = 3;
    s.sections[0].scroll_y = 40;
    const SidebarFrame f = sidebar_frame(s, kDragMetrics, 1000, 800);
    const bool across = c.axis == ScrollbarAxis::Horizontal;
    const auto bar = across ? horizontal_scrollbar(f, 0) : vertical_scrollbar(f, 0);
    ASSERT_TRUE(bar) << across;
    const float mid_x = bar->thumb.x + bar->thumb.width / 2;
    const float mid_y = bar->thumb.y + bar->thumb.height / 2;
    ASSERT_TRUE(arm_sidebar_scrollbar(s, f, 0, c.axis, mid_x, mid_y));
    const float end = across ? bar->track.x + bar->track.width : bar->track.y + bar->track.height;
    const float start = across ? bar->track.x : bar->track.y;
    const float to = c.to_end ? end + c.past : start + c.past;
    EXPECT_TRUE(sidebar_scrollbar_drag(s, f, across ? to : mid_x, across ? mid_y : to));
    const float overflow = across ? panel_horizontal_overflow(f, 0) : panel_vertical_overflow(f, 0);
    ASSERT_GT(overflow, 1.0F);
    const float scroll = across ? s.sections[0].scroll_x : s.sections[0].scroll_y;
    EXPECT_FLOAT_EQ(scroll, c.to_end ? overflow : 0.0F) << across << c.to_end;
    // Further on the same side nothing moves.
    EXPECT_FALSE(sidebar_scrollbar_drag(s, f, across ? to + 50 * c.past : mid_x, across ? mid_y : to + 50 * c.past));
  }
}

// Dragging the divider between two panels: the upper panel's height at the
// press moves with the pointer, and the panels share their room by it.
TEST(SidebarScrollDrag, ADividerDragMovesTheUpperPanelByThePointer) {
  Sidebar s = plain_sidebar(20);
  const SidebarFrame f = sidebar_frame(s, kDragMetrics, 1000, 800);
  ASSERT_GE(f.spans.size(), 2u);
  const PanelSpan upper = f.spans[0];
  const PanelSpan lower = f.spans[1];
  const float gap_y = f.rect.y + (upper.bottom + lower.top) / 2;
  ASSERT_TRUE(arm_sidebar_press_drag(s, SidebarHit{SidebarHit::PanelDivider, 0, 0, 0}, f, 100, gap_y));
  const float height = upper.bottom - upper.top;
  EXPECT_FLOAT_EQ(divider_drag_height(s, gap_y), height);
  EXPECT_FLOAT_EQ(divider_drag_height(s, gap_y + 30), height + 30);
  EXPECT_FLOAT_EQ(divider_drag_height(s, gap_y - 12), height - 12);

  const float sum = s.panels[upper.panel].weight + s.panels[lower.panel].weight;
  const auto moved = sidebar_press_drag_moved(s, f, 100, gap_y + 30);
  ASSERT_TRUE(moved && *moved);
  const float span = lower.bottom - upper.top - 8;
  EXPECT_NEAR(s.panels[upper.panel].weight / sum, (height + 30) / span, 1e-4);
}

}  // namespace
}  // namespace quorin::ui
