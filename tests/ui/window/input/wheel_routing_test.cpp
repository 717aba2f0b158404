#include "ui/window/input/wheel_routing.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "support/temp_dir.h"
#include "support/ui_window_fixture.h"
#include "ui/views/details/details_view.h"
#include "ui/window/input/wheel_scroll.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/nav/view_popup_layout.h"
#include "ui/chrome/window_panes/file_view_geometry.h"
#include "ui/views/file_view/tab_strip_metrics.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ui/window/input/wheel_services_stub.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using platform::ev::GesturePhase;

// Records what the routing asks of the window's other parts; a list of
// another layer can be put in place.
class RecordingWheelServices : public quorin::testing::WheelServicesStub {
 public:
  std::optional<ScrolledList> bookmarks;
  std::vector<std::int32_t> terminal_moves;
  int repaints = 0;
  int ime_syncs = 0;

  std::optional<store::Action> wheel_action(const store::Chord&) const override { return std::nullopt; }
  std::optional<ScrolledList> list_state(WheelList which) const override {
    return which == WheelList::BookmarksPopup ? bookmarks : std::nullopt;
  }
  void set_list_first(WheelList which, std::size_t first) override {
    if (which == WheelList::BookmarksPopup) bookmarks->first = first;
  }
  void scroll_terminal_view(std::uint32_t, std::int32_t lines) override { terminal_moves.push_back(lines); }
  void sync_ime_allowed() override { ++ime_syncs; }
  void repaint() override { ++repaints; }
};

// A window on a folder of `files` files, one pane in an 800 x 600 area.
class WheelTest : public quorin::testing::UiWindowTest {
 protected:
  explicit WheelTest(int files = 300) {
    dir.mkdir("f");
    for (int i = 0; i < files; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "f/file%04d.txt", i);
      dir.write(name, "x");
    }
    open_window((dir.path() / "f").string());
    point_at_list();
  }

  PaneRect pane_rect() { return layout_panes(ui, area.content).rects.front(); }
  void point_at_list() {
    ui.pointer_x = pane_rect().rect.x + 100.0;
    ui.pointer_y = pane_rect().rect.y + pane_rect().rect.height / 2.0;
  }
  void point_at_toolbar(float element_x) {
    const ToolbarLayout bar = pane_toolbar_layout(focused_pane(ui), pane_rect().rect.width, pane_rect().rect.height);
    ui.pointer_x = pane_rect().rect.x + element_x + 4.0;
    ui.pointer_y = pane_rect().rect.y + bar.button_y + 4.0;
  }
  void wheel(double dy, bool pixels = false, GesturePhase phase = GesturePhase::NoPhase, double dx = 0.0) {
    WheelRouting routing{.ui = ui, .area = area, .services = services};
    route_wheel(routing, WheelEvent{.dx = dx, .dy = dy, .pixels = pixels, .phase = phase});
  }
  // How far the details list can scroll: its rows less what the pane shows.
  float list_limit() {
    return details_list_layout(tab()).content_height() - details_rows_height(focused_pane(ui), pane_rect().rect.height);
  }

  PaneArea area{Rect{2, 2, 800, 600}, 804, 604};
  RecordingWheelServices services;
};

class ShortListWheel : public WheelTest {
 protected:
  ShortListWheel() : WheelTest(3) {}
};

// One notch is three text rows of pixels; the list stops with its last row
// at the bottom, and a scroll stored beyond that acts as the limit.
TEST_F(WheelTest, NotchesScrollTheListAndStopAtItsLastRow) {
  const float notch = 3.0F * text_line_height();
  wheel(-1);
  EXPECT_FLOAT_EQ(tab().list_scroll, notch);
  wheel(-2);
  EXPECT_FLOAT_EQ(tab().list_scroll, 3 * notch) << "two lines move six rows";
  for (int i = 0; i < 400; ++i) wheel(-1);
  ASSERT_GT(list_limit(), 0.0F);
  EXPECT_FLOAT_EQ(tab().list_scroll, list_limit());
  tab().list_scroll = 1e6F;
  wheel(1);
  EXPECT_FLOAT_EQ(tab().list_scroll, list_limit() - notch);
  EXPECT_GT(services.repaints, 0);
}

TEST_F(ShortListWheel, AListThatFitsNeverScrolls) {
  for (double dy : {-1.0, -5.0, 1.0}) {
    wheel(dy);
    EXPECT_EQ(tab().list_scroll, 0.0F) << dy;
  }
}

// Pixels outside a gesture step no selector but still scroll the list;
// inside a gesture the first movement steps once.
TEST_F(WheelTest, StrayPixelsSkipTheSelectorButScrollTheList) {
  const ToolbarLayout bar = pane_toolbar_layout(focused_pane(ui), pane_rect().rect.width, pane_rect().rect.height);
  ASSERT_GT(bar.sort_width, 0.0F);
  point_at_toolbar(bar.sort_x);
  tab().list_scroll = 100.0F;
  wheel(-30, true);
  EXPECT_EQ(tab().sort_key, fs::SortKey::Name);
  EXPECT_FLOAT_EQ(tab().list_scroll, 130.0F);
  wheel(-30, true, GesturePhase::Start);
  EXPECT_EQ(tab().sort_key, fs::SortKey::Modified) << "wheel down takes the next key";
  EXPECT_FLOAT_EQ(tab().list_scroll, 130.0F);
}

// The wheel over the open view pop-up steps the view, as the pop-up's own
// slot; the list behind it stays where it was.
TEST_F(WheelTest, TheWheelOverTheOpenViewPopupStepsTheViewNotTheList) {
  focused_pane(ui).view_options.open = true;
  const ToolbarLayout bar = pane_toolbar_layout(focused_pane(ui), pane_rect().rect.width, pane_rect().rect.height);
  const Rect frame = view_popup_layout(bar).frame;
  ui.pointer_x = pane_rect().rect.x + frame.x + frame.width / 2.0F;
  ui.pointer_y = pane_rect().rect.y + frame.y + frame.height - 4.0F;
  const fs::ViewMode before = tab().view_mode;
  wheel(-1);
  EXPECT_EQ(tab().list_scroll, 0.0F);
  EXPECT_NE(tab().view_mode, before);
}

// Twenty notches over the sort selector change the key twenty times but
// rebuild the rows once, at the frame's commit, and slide from the old key.
TEST(WheelSortCommit, TwentyNotchesOnALargeFolderRebuildOnce) {
  store::reset_all_settings_for_tests();
  quorin::testing::EnglishTexts english;
  quorin::testing::TempDir dir;
  dir.mkdir("big");
  for (int i = 0; i < 10000; ++i) dir.write("big/n" + std::to_string(i), "");
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, (dir.path() / "big").string(), [] {}, 800.0F);
  const PaneArea area{Rect{2, 2, 800, 600}, 804, 604};
  const PaneRect rect = layout_panes(ui, area.content).rects.front();
  const ToolbarLayout bar = pane_toolbar_layout(focused_pane(ui), rect.rect.width, rect.rect.height);
  ui.pointer_x = rect.rect.x + bar.sort_x + 4.0;
  ui.pointer_y = rect.rect.y + bar.button_y + 4.0;
  ASSERT_EQ(active_tab(focused_pane(ui)).entries.size(), 10000U);
  RecordingWheelServices services;
  WheelRouting routing{.ui = ui, .area = area, .services = services};
  for (int i = 0; i < 20; ++i) route_wheel(routing, WheelEvent{.dy = -1});
  EXPECT_EQ(active_tab(focused_pane(ui)).sort_key, fs::SortKey::Type) << "20 steps over six keys end two on";
  int rebuilds = 0;
  const RowRebuild counting = [&](Tab& tab) {
    ++rebuilds;
    fs::rebuild_view(tab);
  };
  commit_wheel_sort(ui, counting);
  commit_wheel_sort(ui, counting);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(focused_pane(ui).sort_change.old_sort_key, static_cast<std::uint8_t>(fs::SortKey::Name));
  EXPECT_EQ(focused_pane(ui).sort_change.progress, 0.0F);
  store::reset_all_settings_for_tests();
}

// The open layers in front of the panes take the wheel.
TEST_F(WheelTest, OpenLayersTakeTheWheel) {
  // The paste-conflict dialog swallows it.
  ui.paste_conflict_dialog.open = true;
  wheel(-1);
  EXPECT_EQ(tab().list_scroll, 0.0F);
  EXPECT_EQ(services.repaints, 0);
  ui.paste_conflict_dialog.open = false;

  // The bookmarks pop-up moves by the wheel's rows and keeps its last 11
  // rows shown; a short one never moves.
  struct Case {
    std::size_t rows, first;
    double dy;
    std::size_t expected;
  };
  for (const Case& c : {Case{30, 0, -5, 5}, Case{30, 15, -9, 19}, Case{30, 40, 1, 18}, Case{6, 0, -3, 0}}) {
    services.bookmarks = ScrolledList{.total = c.rows, .visible = 0, .first = c.first};
    wheel(c.dy);
    EXPECT_EQ(services.bookmarks->first, c.expected) << c.rows << " " << c.first << " " << c.dy;
  }
  services.bookmarks.reset();
  EXPECT_EQ(tab().list_scroll, 0.0F);

  // A context menu: the wheel over empty space closes it instead of
  // scrolling the list behind it.
  ui.context_menu.open = true;
  wheel(-1);
  EXPECT_FALSE(ui.context_menu.open);
  EXPECT_EQ(services.ime_syncs, 1);
  EXPECT_EQ(tab().list_scroll, 0.0F);
}

// An overflowing tab strip scrolls sideways (wheel down towards later
// tabs) within its overflow; with wrapped rows the list scrolls instead.
TEST_F(WheelTest, AnOverflowingTabStripScrollsSideways) {
  Pane& pane = focused_pane(ui);
  for (int i = 0; i < 40; ++i) pane.tabs.push_back(ui::build_file_tab(ctx, (dir.path() / "f").string(), {}));
  ui.pointer_y = pane_rect().rect.y + pane.tab_strip_height / 2.0;
  wheel(-1);
  const float first = pane.tab_strip_scroll;
  EXPECT_GT(first, 0.0F);
  for (int i = 0; i < 200; ++i) wheel(-1);
  const float end = pane.tab_strip_scroll;
  wheel(-1);
  EXPECT_EQ(pane.tab_strip_scroll, end) << "stops at the overflow";
  wheel(0, false, GesturePhase::NoPhase, -1);
  EXPECT_LT(pane.tab_strip_scroll, end) << "a sideways delta moves it too";
  EXPECT_EQ(tab().list_scroll, 0.0F);

  store::tab_overflow.set(false);
  pane.tab_strip_scroll = 0;
  wheel(-1);
  EXPECT_EQ(pane.tab_strip_scroll, 0.0F);
  EXPECT_GT(tab().list_scroll, 0.0F);
}

// The terminal turns the routing's pixels back into rows once: a notch
// moves three lines, a 2-px trackpad nudge none.
TEST_F(WheelTest, ATerminalNotchMovesThreeLines) {
  Pane& pane = focused_pane(ui);
  pane.tabs.push_back(new_terminal_tab(ctx, ShellProfile{}, "/"));
  pane.active = pane.tabs.size() - 1;
  point_at_list();
  wheel(1);
  wheel(-1);
  wheel(2, true, GesturePhase::Start);
  EXPECT_EQ(services.terminal_moves, (std::vector<std::int32_t>{3, -3}));
  EXPECT_EQ(terminal_wheel_lines(1e30, 21.0F), std::numeric_limits<std::int32_t>::max());
}

// A wheel while a drag holds the pointer moves nothing.
TEST_F(WheelTest, NothingScrollsDuringADrag) {
  ui.pointer.capture = capture::FileDrag{};
  wheel(-1);
  EXPECT_EQ(tab().list_scroll, 0.0F);
}

}  // namespace
}  // namespace quorin::ui
