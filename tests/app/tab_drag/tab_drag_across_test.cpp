#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <variant>

#include "app/fake_window_system.h"
#include "app/tab_drag/tab_drag_across.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/actions/external_open.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::app {
namespace {

using testing::fake_window;
using testing::FakeLoop;
using testing::make_app;

TEST(TearOffGeometry, PlacesTheNewWindowByThePointerOrBesideItsSource) {
  struct Case {
    std::optional<ScreenPoint> pointer;
    double scale;
    std::pair<std::uint32_t, std::uint32_t> inner;
    std::optional<ScreenPoint> outer;
    store::WindowGeometry want;
  };
  using K = store::GeometryKind;
  const Case cases[] = {
      // The tab stays under the pointer: its corner 80 left, 18 up.
      {ScreenPoint{500, 300}, 1.0, {900, 640}, ScreenPoint{10, 10}, {K::PositionAndSize, 420, 282, 900, 640, false}},
      {ScreenPoint{500, 300}, 2.0, {1800, 1280}, std::nullopt, {K::PositionAndSize, 340, 264, 1800, 1280, false}},
      // 18 × 1.25 = 22.5 rounds away from zero.
      {ScreenPoint{500, 300}, 1.25, {900, 640}, std::nullopt, {K::PositionAndSize, 400, 277, 900, 640, false}},
      // Near the screen's corner the window may start off it.
      {ScreenPoint{5, 5}, 1.0, {900, 640}, std::nullopt, {K::PositionAndSize, -75, -13, 900, 640, false}},
      // No pointer position: 40 right of and below the source's corner.
      {std::nullopt, 2.0, {900, 640}, ScreenPoint{100, 50}, {K::PositionAndSize, 140, 90, 900, 640, false}},
      // Nothing known: the window system places it; a side is never 0.
      {std::nullopt, 1.0, {0, 0}, std::nullopt, {K::SizeOnly, 0, 0, 1, 1, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tear_off_geometry(c.pointer, c.scale, c.inner, c.outer), c.want)
        << "scale " << c.scale << " pointer " << (c.pointer ? c.pointer->first : -1);
  }
}

// Windows side by side (or overlapping) on a fake screen, each on a
// folder of its own.
class TabDragAcross : public quorin::testing::UiWindowTest {
 protected:
  TabDragAcross() {
    dir.write("one/a.txt", "a");
    dir.write("two/b.txt", "b");
    app.gpu = GpuState{};  // no instance: a window asked for is made, then refused its surface
    loop.makes_windows = true;
  }

  void place(std::size_t index, std::int32_t x, std::int32_t y, std::uint32_t w = 800, std::uint32_t h = 600) {
    AppWindow& window = *app.windows[index];
    fake_window(window).position = ScreenPoint{x, y};
    fake_window(window).size = {w, h};
    window.width = w;
    window.height = h;
    window.ui = ui::new_ui_state(ctx, at(index == 0 ? "one" : "two"), [] {}, static_cast<float>(w));
    window.ui.window_serial = index + 1;
  }

  // Lifts the active tab out of window `index`, as a release outside it does.
  void tear_out(std::size_t index, bool close_source) {
    ui::Pane& pane = ui::focused_pane(app.windows[index]->ui);
    ui::Tab tab = std::move(pane.tabs[pane.active]);
    pane.tabs.erase(pane.tabs.begin() + static_cast<std::ptrdiff_t>(pane.active));
    pane.active = 0;
    app.windows[index]->ui.torn_tab = ui::PendingTabTransfer{std::move(tab), {}, close_source};
  }

  App app = make_app({1, 2});
  FakeLoop loop;
};

TEST_F(TabDragAcross, TheWindowAtAPointTriesTheFirstOneFirstAndSkipsAWindowAboutToClose) {
  place(0, 0, 0);
  place(1, 400, 300);
  EXPECT_EQ(window_at_screen_point(app, 500, 400, 0), 0u);  // both hold it
  EXPECT_EQ(window_at_screen_point(app, 500, 400, 1), 1u);
  EXPECT_EQ(window_at_screen_point(app, 1000, 800, 0), 1u);
  EXPECT_EQ(window_at_screen_point(app, 1200, 900, 0), std::nullopt);  // right and bottom edges are outside
  app.commands.emplace_back(cmd::CloseWindow{2});
  EXPECT_EQ(window_at_screen_point(app, 1000, 800, 0), std::nullopt);
}

TEST_F(TabDragAcross, ATabLetGoOverAnotherWindowMovesThereAndThatWindowComesForward) {
  place(0, 0, 0);
  place(1, 1000, 0);
  ui::open_in_new_active_tab(app.windows[0]->ui, ctx, at("two"));
  tear_out(0, false);
  const ui::Rect panes = ui::pane_area_at(app.windows[1]->ui, ui::SurfaceSize{800, 600}).content;
  loop.pointer = ScreenPoint{1000 + static_cast<int>(panes.x + panes.width / 2),
                             static_cast<int>(panes.y + panes.height / 2)};  // the middle of window 2's panes
  follow_tab_drag(app, loop, 0);

  EXPECT_FALSE(app.windows[0]->ui.torn_tab);
  const ui::Pane& receiver = ui::focused_pane_ro(app.windows[1]->ui);
  ASSERT_EQ(receiver.tabs.size(), 2u);
  EXPECT_EQ(receiver.tabs[receiver.active].location, at("two"));
  EXPECT_EQ(fake_window(*app.windows[1]).focus_requests, 1);
  EXPECT_GE(fake_window(*app.windows[0]).redraws, 1);
  EXPECT_TRUE(app.commands.empty());
  EXPECT_TRUE(loop.made.empty());
}

TEST_F(TabDragAcross, TheLastTabOfAWindowLetGoElsewhereClosesThatWindow) {
  place(0, 0, 0);
  place(1, 1000, 0);
  tear_out(1, true);
  loop.pointer = ScreenPoint{400, 20};
  follow_tab_drag(app, loop, 1);
  ASSERT_EQ(app.commands.size(), 1u);
  EXPECT_EQ(std::get<cmd::CloseWindow>(app.commands[0]).window, 2u);
  EXPECT_EQ(ui::focused_pane_ro(app.windows[0]->ui).tabs.size(), 2u);
}

TEST_F(TabDragAcross, ATabLetGoOverNoWindowAsksForAWindowOfItsOwnUnderThePointer) {
  struct Case {
    const char* what;
    bool close_second;
  };
  for (const Case c : {Case{"desktop", false}, Case{"a window that closed meanwhile", true}}) {
    SCOPED_TRACE(c.what);
    app = make_app({1, 2});
    app.gpu = GpuState{};
    loop = FakeLoop{};
    loop.makes_windows = true;
    place(0, 0, 0, 700, 500);
    place(1, 1000, 0);
    ui::open_in_new_active_tab(app.windows[0]->ui, ctx, at("two"));
    if (c.close_second) app.commands.emplace_back(cmd::CloseWindow{2});
    tear_out(0, false);
    loop.pointer = ScreenPoint{1300, 700};
    if (c.close_second) loop.pointer = ScreenPoint{1300, 200};
    follow_tab_drag(app, loop, 0);
    ASSERT_EQ(loop.made.size(), 1u);
    EXPECT_EQ(loop.made[0].position, (std::pair{1220, loop.pointer->second - 18}));
    EXPECT_EQ(loop.made[0].width, 700u);
    EXPECT_EQ(loop.made[0].height, 500u);
    EXPECT_EQ(ui::focused_pane_ro(app.windows[1]->ui).tabs.size(), 1u);  // nothing landed in window 2
  }
}

TEST_F(TabDragAcross, ADraggedTabShowsItsLabelInTheWindowUnderThePointerOnlyAndTheHintAtHome) {
  place(0, 0, 0);
  place(1, 1000, 0);
  ui::open_in_new_active_tab(app.windows[0]->ui, ctx, at("two"));
  ui::UiState& source = app.windows[0]->ui;
  const ui::Pane& pane = ui::focused_pane_ro(source);
  source.pointer.capture = ui::capture::TabMove{.tab_index = pane.active, .pane_id = pane.id, .started = true};

  // Window 2 has a frame: a 22-pixel title bar above its client area, one
  // pixel of border at its left. The label sits under the pointer in the
  // client area's coordinates.
  fake_window(*app.windows[1]).frame = {1, 22};
  loop.pointer = ScreenPoint{1100, 62};
  follow_tab_drag(app, loop, 0);
  EXPECT_TRUE(loop.captured);
  EXPECT_TRUE(source.drag_out_hint);
  EXPECT_TRUE(source.pointer_over_other_window);
  ASSERT_TRUE(app.windows[1]->ui.drag_label);
  EXPECT_EQ(app.windows[1]->ui.drag_label->text, "two");
  EXPECT_FLOAT_EQ(app.windows[1]->ui.drag_label_x, 99.0F);
  EXPECT_FLOAT_EQ(app.windows[1]->ui.drag_label_y, 40.0F);
  EXPECT_FALSE(source.drag_label);

  // Over empty desktop: the hint says the tab would leave; no label anywhere.
  loop.pointer = ScreenPoint{900, 700};
  follow_tab_drag(app, loop, 0);
  EXPECT_TRUE(source.drag_out_hint);
  EXPECT_FALSE(source.pointer_over_other_window);
  EXPECT_FALSE(app.windows[1]->ui.drag_label);

  // Back over its own window: nothing shows anywhere.
  loop.pointer = ScreenPoint{300, 40};
  follow_tab_drag(app, loop, 0);
  EXPECT_FALSE(source.drag_out_hint);

  // The drag ends: the pointer is let go.
  source.pointer.capture = ui::DragCapture{};
  follow_tab_drag(app, loop, 0);
  EXPECT_FALSE(loop.captured);
}

TEST_F(TabDragAcross, WhereATabMayNotLeaveItsWindowNoHintShows) {
  place(0, 0, 0);
  place(1, 1000, 0);
  ui::UiState& source = app.windows[0]->ui;
  struct Case {
    const char* what;
    std::optional<ScreenPoint> pointer;
    double local_x;
    bool hint;
  };
  // The window's only tab: it leaves only as a window of its own, with no
  // hint over the desktop.
  for (const Case& c : {Case{"desktop", ScreenPoint{900, 700}, 0, false},
                        Case{"no pointer position, outside", std::nullopt, -20, false},
                        Case{"no pointer position, inside", std::nullopt, 100, false}}) {
    SCOPED_TRACE(c.what);
    source.pointer.capture = ui::capture::TabMove{.tab_index = 0, .pane_id = source.focused_pane_id, .started = true};
    source.pointer_x = c.local_x;
    loop.pointer = c.pointer;
    follow_tab_drag(app, loop, 0);
    EXPECT_EQ(source.drag_out_hint, c.hint);
  }
  // With a second tab the same places differ: outside shows the hint.
  ui::open_in_new_active_tab(source, ctx, at("two"));
  source.pointer.capture = ui::capture::TabMove{.tab_index = 1, .pane_id = source.focused_pane_id, .started = true};
  source.pointer_x = -20;
  loop.pointer = std::nullopt;
  follow_tab_drag(app, loop, 0);
  EXPECT_TRUE(source.drag_out_hint);
  source.pointer_x = 100;
  follow_tab_drag(app, loop, 0);
  EXPECT_FALSE(source.drag_out_hint);
}

}  // namespace
}  // namespace quorin::app
