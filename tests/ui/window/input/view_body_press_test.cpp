/*
 * Presses the left button on a details view and checks which capture the press leaves behind: a
 * scrollbar grab, a column resize or a column move. Positions come from the same geometry
 * functions the view uses, so the tests hold for other font sizes and spacings. Presses and
 * releases go through handle_mouse_button, and a fake clock decides which two presses form a
 * double click. The last test checks the info divider's grab range as a plain function, without a
 * window.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "store/settings/look_settings.h"
#include "support/ui_window_fixture.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/kit/paint/scrollbar_geometry.h"
#include "ui/window/input/pointer_press.h"
#include "ui/window/input/view_body_press.h"
#include "ui/window/geometry/preview_split_grab.h"

namespace quorin::ui {
namespace {

using std::chrono::milliseconds;

// A details view of 60 files named f00..f59 in a 900 x 600 window.
class ViewBodyPressTest : public quorin::testing::UiWindowTest {
 protected:
  ViewBodyPressTest() {
    // Adding 100 and dropping the first digit pads the number to two places: 7 becomes 107, then
    // "07".
    for (int i = 0; i < 60; ++i) dir.write("a/f" + std::to_string(100 + i).substr(1), "x");
    open_window((dir.path() / "a").string(), 900.0F);
    ui.pointer.timing.clock = &clock;
    // A fixed half second keeps the double-click tests independent of the desktop's setting;
    // clicks 100 ms apart fall well inside it.
    ui.pointer.timing.system_interval = [] { return std::optional<double>(0.5); };
  }

  Rect rect() { return layout_panes(ui, area.content).rects.front().rect; }
  DetailsListGeometry geometry() { return details_list_geometry(pane(), rect().width, rect().height); }
  float header_y() { return geometry().header_top + geometry().header_height / 2.0F; }

  // Takes a position relative to the pane and adds the pane's origin, since ui holds window
  // coordinates.
  void down(float local_x, float local_y) {
    ui.pointer_x = rect().x + local_x;
    ui.pointer_y = rect().y + local_y;
    handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks);
  }
  void up() { handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, false, 0}, hooks); }
  // The clock moves after the release, so the next press comes that much later.
  void click(float local_x, float local_y, milliseconds after = milliseconds(100)) {
    down(local_x, local_y);
    up();
    clock.advance(after);
  }
  // Aims 6 px past the end of the name column, where a press takes the edge instead of the cell;
  // edge_of does the same for the other columns.
  float name_edge() { return geometry().columns.margin + geometry().columns.name_width + 6.0F; }
  float edge_of(std::size_t column) {
    const ColumnPosition c = geometry().columns.columns.at(column);
    return c.x + c.width + 6.0F;
  }

  base::FakeClock clock;
  PaneArea area{Rect{0, 0, 900, 600}, 900, 600};
  PointerPressHooks hooks;
};

TEST_F(ViewBodyPressTest, APressOnTheTrackAboveTheThumbJumpsAndHoldsTheThumbByItsCentre) {
  ASSERT_GT(details_list_layout(tab()).content_height(), 600.0F);
  tab().list_scroll = 400.0F;
  const ListArea list{0, 0, rect().width, rect().height,
                      pane_toolbar_height(pane().toolbar_reveal, pane().rename_bar_height).band};
  const auto bar = scrollbar_thumb(tab().list_scroll, details_list_layout(tab()).content_height(),
                                   list.left + list.width, list.height, list.bottom, geometry().list_top,
                                   store::spacing());
  ASSERT_TRUE(bar);
  // The press below lands 5 px into the track, so the thumb must start further down than that or
  // the press would hit it.
  ASSERT_GT(bar->thumb_y, bar->track_y + 10.0F);
  down(bar->track_x + 4.0F, bar->track_y + 5.0F);
  const auto* grab = std::get_if<capture::ViewScrollbar>(&ui.pointer.capture);
  ASSERT_TRUE(grab);
  EXPECT_FLOAT_EQ(grab->grab, bar->thumb_height / 2.0F);
  EXPECT_LT(tab().list_scroll, 400.0F) << "the view jumped up";
  up();

  // The jump changed the scroll, so the thumb has moved and the old bar no longer says where to
  // press.
  const auto moved = scrollbar_thumb(tab().list_scroll, details_list_layout(tab()).content_height(),
                                     list.left + list.width, list.height, list.bottom, geometry().list_top,
                                     store::spacing());
  ASSERT_TRUE(moved);
  down(moved->track_x + 4.0F, moved->thumb_y + 3.0F);
  // The release and the new press replace the variant's content, so the earlier pointer must not
  // be used again.
  grab = std::get_if<capture::ViewScrollbar>(&ui.pointer.capture);
  ASSERT_TRUE(grab);
  EXPECT_NEAR(grab->grab, 3.0F, 0.01F) << "on the thumb the grab keeps the pointer's offset";
  up();
}

TEST_F(ViewBodyPressTest, HeaderEdgesResizeOrFitOnADoubleClickAndCellsArmAMove) {
  const float wide = geometry().columns.name_width;
  // These clicks are 100 ms apart, close enough for a double click, yet they hit different edges
  // and so must not fit the column.
  click(name_edge(), header_y());
  click(edge_of(0), header_y());
  EXPECT_FLOAT_EQ(geometry().columns.name_width, wide) << "two presses on two edges are no double click";

  // The previous press was on another edge, so this one counts as a first press and arms a resize
  // that remembers the starting width.
  down(name_edge(), header_y());
  const auto* resize = std::get_if<capture::ColumnResize>(&ui.pointer.capture);
  ASSERT_TRUE(resize);
  EXPECT_EQ(resize->column, kNameColumnEdge);
  EXPECT_FLOAT_EQ(resize->width_at_press, wide);
  up();
  clock.advance(milliseconds(100));
  // Second press on the same edge 100 ms later: this one fits the column instead of arming only a
  // resize.
  click(name_edge(), header_y());
  EXPECT_LT(geometry().columns.name_width, wide) << "the double click fitted the name column to f00..f59";
  EXPECT_GE(geometry().columns.name_width, 50.0F);

  const ColumnPosition cell = geometry().columns.columns.at(1);
  down(cell.x + cell.width / 2.0F, header_y());
  const auto* move = std::get_if<capture::ColumnMove>(&ui.pointer.capture);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->kind, cell.kind);
  // A press alone only arms the move, so a plain click on a header cell does not count as dragging
  // it.
  EXPECT_FALSE(move->started);
  up();
}

// The grab is the pointer's y less the divider's 300: y 296 gives -4 and still hits, y 304.5 is
// 4.5 away and misses. x 401 lies past the 400 px width, and a hidden divider is never hit.
TEST(InfoDividerGrab, AcceptsFourPixelsEitherSideWithinTheContent) {
  const struct {
    bool shown;
    float x, y;
    // Optional because 0 is a real grab, exactly on the divider, and must differ from a miss.
    std::optional<float> grab;
  } cases[] = {
      {true, 10, 300, 0.0F}, {true, 10, 296, -4.0F}, {true, 10, 304.5F, std::nullopt},
      {true, 401, 300, std::nullopt}, {false, 10, 300, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(info_divider_grab(c.shown, 400, 300, c.x, c.y), c.grab) << c.x << "," << c.y;
}

}  // namespace
}  // namespace quorin::ui
