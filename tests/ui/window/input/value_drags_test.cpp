/*
 * Drives value drags one pointer step at a time and reads back what they store in the tab: the
 * preview panel's size, the list's scroll, a column's width, the gallery strip's size. The tests
 * put a capture into ui.pointer.capture by hand, so no button press takes part. move then sets the
 * pointer and runs drag_update, whose result says whether the step stored something. The expected
 * numbers follow from the content rectangle, the capture's own fields and the limits.
 */
#include "ui/window/input/value_drags.h"

#include <string>

#include <gtest/gtest.h>

#include "ui/views/file_view/view_metrics.h"
#include "fs/tabs/view_mode_switch.h"
#include "support/ui_window_fixture.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/window/input/drag_motion.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {
namespace {

constexpr float kDragWidth = 900.0F;
constexpr float kDragHeight = 600.0F;

class ValueDragTest : public quorin::testing::UiWindowTest {
 protected:
  // The 200 files make the list taller than the 600 px content; without that overflow the
  // scrollbar test would have nothing to scroll.
  ValueDragTest() {
    for (int i = 0; i < 200; ++i) dir.write("f" + std::to_string(i), "x");
    open_window(dir.path().string(), kDragWidth);
  }

  // drag_update gets no coordinates of its own, so the pointer has to be in ui before the call.
  bool move(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    return drag_update(ui, content);
  }

  // It starts at 0,0, so a pointer position can be read as a size: a left panel with its edge at x
  // 300 is 300 wide.
  Rect content{0, 0, kDragWidth, kDragHeight};
};

TEST_F(ValueDragTest, ThePreviewPanelEdgeFollowsThePointerWithinItsBounds) {
  tab().preview_hidden = false;
  ui.pointer.capture = capture::PreviewSplitSize{.pane_id = ui.focused_pane_id, .grab = 0.0F};
  struct Case {
    std::uint8_t side;  // 0 left, 1 right, 2 top, 3 bottom
    float x, y;
    float size;
  };
  // 900 - 240 = 660, so the pointer at x 880 below asks for 880 and gets 660.
  const float beside_max = kDragWidth - 240.0F;
  const Case cases[] = {
      {0, 300.0F, 300.0F, 300.0F},     // left: the edge is the size
      {0, 20.0F, 300.0F, 140.0F},      // never narrower than 140
      {0, 880.0F, 300.0F, beside_max},  // the list keeps 240 px
      {1, 600.0F, 300.0F, 300.0F},     // right: measured from the pane's right edge
      {1, 890.0F, 300.0F, 140.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "side " << int(c.side) << " x " << c.x);
    tab().preview_side = c.side;
    // No case expects 200, so a step that stored nothing would show up both in the result of move
    // and in the size.
    tab().preview_size = 200.0F;
    EXPECT_TRUE(move(c.x, c.y));
    EXPECT_FLOAT_EQ(tab().preview_size, c.size);
  }
  // Above or below the list the panel keeps between 110 px and the list's 160.
  tab().preview_side = 3;
  // With the panel at the bottom, a pointer 5 px below the top asks for about 595. The result is
  // only held below 600 - 160 = 440, not to an exact height.
  move(450.0F, 5.0F);
  const float tallest = tab().preview_size;
  EXPECT_LT(tallest, kDragHeight - 160.0F);
  // Here the pointer leaves 5 px for the panel, which is raised to 110.
  move(450.0F, kDragHeight - 5.0F);
  EXPECT_FLOAT_EQ(tab().preview_size, 110.0F);
}

TEST_F(ValueDragTest, AMoveBelowTheThresholdStoresNothing) {
  tab().preview_hidden = false;
  tab().preview_side = 0;
  ui.pointer.capture = capture::PreviewSplitSize{.pane_id = ui.focused_pane_id, .grab = 0.0F};
  EXPECT_TRUE(move(300.0F, 300.0F));
  // The step is 0.4 px: it reports false, and the size stays exactly 300 rather than 300.4.
  EXPECT_FALSE(move(300.4F, 300.0F));
  EXPECT_FLOAT_EQ(tab().preview_size, 300.0F);
}

TEST_F(ValueDragTest, TheListScrollbarThumbScrollsTheListAndAGonePaneDoesNothing) {
  ui.pointer.capture = capture::ViewScrollbar{.variant = 0, .column = 0, .pane_id = ui.focused_pane_id, .grab = 0.0F};
  EXPECT_TRUE(move(kDragWidth - 4.0F, kDragHeight / 2.0F));
  const float middle = tab().list_scroll;
  EXPECT_GT(middle, 0.0F);
  // Only the order of the scroll positions is checked here, since the exact limit depends on row
  // and toolbar heights.
  move(kDragWidth - 4.0F, kDragHeight);
  EXPECT_GT(tab().list_scroll, middle);
  move(kDragWidth - 4.0F, 0.0F);
  EXPECT_FLOAT_EQ(tab().list_scroll, 0.0F);

  // No pane has the id 999, as after the pane under a held thumb was closed.
  ui.pointer.capture = capture::ViewScrollbar{.variant = 0, .column = 0, .pane_id = 999, .grab = 0.0F};
  EXPECT_FALSE(move(kDragWidth - 4.0F, kDragHeight / 2.0F));
}

TEST_F(ValueDragTest, AColumnsViewColumnWidthStaysBetween100And600) {
  tab().view_mode = fs::ViewMode::Columns;
  // A column whose width record is missing still takes the user's width.
  tab().column_widths.clear();
  ui.pointer.capture =
      capture::ColumnsColumnWidth{.column = 0, .pane_id = ui.focused_pane_id, .press_x = 200.0F, .width_at_press = 220.0F};
  const float zoom = ui::zoom_percent(tab()).factor;
  // The width is counted from the press and divided by the zoom: 50 * zoom px to the right of
  // press_x gives 220 + 50 = 270 at whatever zoom is set.
  EXPECT_TRUE(move(200.0F + 50.0F * zoom, 300.0F));
  ASSERT_EQ(tab().column_widths.size(), 1U);
  EXPECT_NEAR(tab().column_widths[0].width, 270.0F, 0.01F);
  // At zoom 1 this asks for 220 - 200 = 20 and gets 100; the next move asks for 220 + 700 = 920
  // and must end at 600 or less.
  move(0.0F, 300.0F);
  EXPECT_FLOAT_EQ(tab().column_widths[0].width, 100.0F);
  move(kDragWidth, 300.0F);
  EXPECT_LE(tab().column_widths[0].width, 600.0F);
  // A column the tab no longer has is left alone.
  ui.pointer.capture =
      capture::ColumnsColumnWidth{.column = 9, .pane_id = ui.focused_pane_id, .press_x = 200.0F, .width_at_press = 220.0F};
  EXPECT_FALSE(move(300.0F, 300.0F));
}

TEST_F(ValueDragTest, TheGalleryStripEdgeStaysUnderThePointerWithinItsBounds) {
  ui::switch_view_mode(tab(), fs::ViewMode::Gallery);
  const Rect pane = *pane_rect_of(layout_panes(ui, content), ui.focused_pane_id);
  // Lays the gallery out anew on each call, so it shows the size stored by the latest move. The
  // result is relative to the pane, which is why pane.x and pane.y are added to the pointer
  // positions below.
  const auto strip = [&] {
    const GalleryPaneArea at = gallery_pane_area(focused_pane(ui), pane.width, pane.height);
    return gallery_split(tab(), at.area, at.bottom).strip;
  };
  // Side 0 is a strip along the bottom, whose inner edge is its top; side 2 is one at the left,
  // whose inner edge is its right. Growing therefore means moving up for 0 and right for 2.
  for (const std::uint8_t side : {0, 2}) {
    SCOPED_TRACE(int(side));
    tab().gallery_strip_side = side;
    tab().gallery_strip_size = 64.0F;
    ui.pointer.capture = capture::GalleryStripSize{.pane_id = ui.focused_pane_id, .grab = 0.0F};
    const Rect before = strip();
    // Pull the inner edge 30 px towards the stage: the strip grows by that.
    const float edge = side == 0 ? before.y : before.x + before.width;
    EXPECT_TRUE(side == 0 ? move(pane.x + 300.0F, pane.y + edge - 30.0F) : move(pane.x + edge + 30.0F, pane.y + 300.0F));
    const Rect after = strip();
    // The laid-out strip is measured, not gallery_strip_size, because the stored value is a
    // thumbnail size and need not equal the strip's thickness.
    EXPECT_NEAR(side == 0 ? after.height - before.height : after.width - before.width, 30.0F, 0.01F);
    // Far into the strip it stops at the smallest thumbnails; far into the
    // stage at the largest.
    side == 0 ? move(pane.x + 300.0F, pane.y + pane.height) : move(pane.x, pane.y + 300.0F);
    EXPECT_FLOAT_EQ(tab().gallery_strip_size, 44.0F);
    side == 0 ? move(pane.x + 300.0F, pane.y) : move(pane.x + pane.width, pane.y + 300.0F);
    EXPECT_LE(tab().gallery_strip_size, 150.0F);
    EXPECT_GT(tab().gallery_strip_size, 64.0F);
  }
}

}  // namespace
}  // namespace quorin::ui
