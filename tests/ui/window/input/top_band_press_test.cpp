/*
 * Presses the parts of a window's top band at given points and checks who takes the press: the
 * main menu, the sidebar toggle, the activity button, and the quick bar with its overflow list.
 * The press functions answer with an optional: no value means the press goes on to whatever comes
 * next, and a value means it was taken. Effects are read from the UiState or from the fixture's
 * records, which the service callbacks fill in place of a real window. Quick bar tests must
 * rebuild the bar before they ask for its layout.
 */
#include "ui/window/input/top_band_press.h"

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/chrome/quickbar/quick_bar_actions.h"
#include "ui/chrome/quickbar/quick_bar_cell.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"
#include "ui/chrome/topband/top_band.h"

namespace quorin::ui {
namespace {

// Row height of the band. Its buttons are 40 wide and start 2 px from the top, so they cover y
// from 2 up to 32.
constexpr float kRow = 30.0F;
constexpr float kBandWidth = 700.0F;
constexpr TopBandGeometry kBand{kBandWidth, kRow};

// Notes the actions the bar hands on; the rest is not reached here.
class NotingServices final : public QuickBarServices {
 public:
  // Filled in the order the bar activates its items, so a test can compare the whole list.
  std::vector<store::Action> actions;
  QuickBarRevisions current_revisions() const override { return {}; }
  void rebuild(QuickBar&) override {}
  std::vector<QuickBarDropDownEntry> folder_entries(std::uint32_t) override { return {}; }
  void navigate_in_place(std::string_view) override {}
  void set_pending_action(store::Action action) override { actions.push_back(action); }
  void run_command(std::string_view, const ops::CommandContext&) override {}
  FocusedSelection focused_selection() const override { return {}; }
};

class TopBandPress : public ::testing::Test {
 protected:
  // Declared first, so it is set up before the members below and outlives them.
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  UiState ui;
  NotingServices bar_services;
  std::vector<std::size_t> menu_rows;
  int sidebar_toggles = 0;
  std::vector<std::string> new_tabs;
  // The callbacks capture the fixture and write to its members. The enable mask has one bit per
  // action id, and all bits set means every action is enabled; a test may replace a callback to
  // change that.
  TopBandPressServices services{
      .quick_bar_enable = [] { return ~std::uint64_t{0}; },
      .quick_bar_activate = [this](QuickBarHitKind kind,
                                   std::size_t payload) { return activate_quick_bar(ui.quick_bar, kind, payload, bar_services); },
      .main_menu_item = [this](std::size_t row) { menu_rows.push_back(row); },
      .toggle_sidebar = [this] { ++sidebar_toggles; },
      .open_in_new_tab = [this](std::string_view path) { new_tabs.emplace_back(path); }};

  // The menu needs its items before its panel can be measured, even while it is closed.
  void SetUp() override { ui.small_menus.main.items = main_menu_items(fonts); }

  // A one-row bar of many labelled tools, as a 700-px window shows it
  // with icons and labels: most of them wait behind the overflow button.
  void fill_bar() {
    store::QuickBarSettings s;
    s.labels = store::QuickBarLabels::icon_text;
    s.items.clear();
    // Actions alternate, NewTab at even indices and Refresh at odd ones, so an item's action can
    // be told from its index. Two hundred items are far more than a 700 px row can show.
    for (int i = 0; i < 200; ++i) s.items.push_back(i % 2 == 0 ? store::Action::NewTab : store::Action::Refresh);
    rebuild_quick_bar(ui.quick_bar, QuickBarSources{s, {}, {}, {}}, fonts, current_quick_bar_metrics());
  }

  // Where the window lays the bar out: right of its open sidebar.
  QuickBarLayout layout() const { return window_quick_bar_layout(ui, kBandWidth); }
};

TEST_F(TopBandPress, MainMenuButtonRowsAndPressesElsewhere) {
  SmallMenu& menu = ui.small_menus.main;
  const Rect button = main_menu_button_rect(kRow);
  const Rect panel = main_menu_rect(menu.items, kRow);
  // A closed menu takes nothing, although its items and panel rectangle already exist.
  EXPECT_EQ(press_main_menu(ui, kBand, 400, 400, services), std::nullopt) << "closed: the press goes on";

  EXPECT_EQ(press_main_menu(ui, kBand, button.x + 5, 10, services), true);
  EXPECT_TRUE(menu.open);
  // The rows start 4 px below the panel's top and are 28 px high, so an offset of 37 lies 5 px
  // into the second row.
  EXPECT_EQ(top_band_hover_key(ui, kBand, panel.x + 10, panel.y + 4 + 28 + 5), 5U) << "the second row";

  EXPECT_EQ(press_main_menu(ui, kBand, panel.x + 10, panel.y + 4 + 28 + 5, services), true);
  EXPECT_FALSE(menu.open);
  // Rows are handed on counted from zero, so the second row arrives as 1.
  EXPECT_EQ(menu_rows, (std::vector<std::size_t>{1}));

  // The first point is far from the menu. The second is inside the panel but 1 px from its top,
  // above the first row. Both must close the menu without choosing anything.
  for (const auto& [x, y] : {std::pair{400.0F, 400.0F}, std::pair{panel.x + 10, panel.y + 1}}) {
    menu.open = true;
    EXPECT_EQ(press_main_menu(ui, kBand, x, y, services), true) << "an open menu takes any press";
    EXPECT_FALSE(menu.open);
  }
  EXPECT_EQ(menu_rows.size(), 1U) << "only a row acts";

  menu.open = true;
  // The press on the button must not close the menu and then open it again.
  EXPECT_EQ(press_main_menu(ui, kBand, button.x + 5, 10, services), true);
  EXPECT_FALSE(menu.open) << "the button closes it again";
}

TEST_F(TopBandPress, SidebarToggleSitsRightOfTheMenuButton) {
  const Rect toggle = sidebar_toggle_rect(kRow);
  // The toggle starts at x = 42, exactly where the menu button (2 + 40) ends, so there is no gap
  // between the two.
  EXPECT_EQ(toggle, (Rect{42, 2, 40, kRow}));
  EXPECT_EQ(main_menu_button_rect(kRow), (Rect{2, 2, 40, kRow}));
  EXPECT_EQ(top_band_hover_key(ui, kBand, toggle.x + 1, 10), 2U);
  EXPECT_EQ(press_sidebar_toggle(ui, kBand, toggle.x + 1, 10, services), true);
  // One px past the toggle's right edge, at x = 83, the press is left for others and the counter
  // stays at 1.
  EXPECT_EQ(press_sidebar_toggle(ui, kBand, toggle.x + toggle.width + 1, 10, services), std::nullopt);
  EXPECT_EQ(sidebar_toggles, 1);
}

TEST_F(TopBandPress, ActivityButtonAtTheRightEdgeFlipsThePanel) {
  const Rect button = activity_button_rect(kBandWidth, kRow);
  // At a width of 700 the button covers x from 658 up to 698, which leaves 2 px free at the
  // window's edge.
  EXPECT_EQ(button, (Rect{kBandWidth - 42, 2, 40, kRow}));
  struct Case {
    float x, y;
    std::uint64_t hover;
  };
  // Checks the edges: left and top belong to the button, right and bottom do not. So (658, 2) and
  // (697.5, 31.5) hit, while x = 657, y = 32 and x = 699 in the margin miss. A hover key of 3
  // means the button, 0 means nothing.
  for (const Case c : {Case{kBandWidth - 42, 2, 3}, Case{kBandWidth - 2.5F, 2 + kRow - 0.5F, 3},
                       Case{kBandWidth - 43, 10, 0}, Case{kBandWidth - 20, 2 + kRow, 0}, Case{kBandWidth - 1, 10, 0}}) {
    EXPECT_EQ(top_band_hover_key(ui, kBand, c.x, c.y), c.hover) << c.x << "," << c.y;
    // The state carries over between cases: the first hit opens the panel, the second closes it,
    // and the three misses must leave it closed.
    const bool was_open = ui.activity_panel_open;
    const std::optional<bool> taken = press_activity_button(ui, kBand, c.x, c.y);
    EXPECT_EQ(taken.has_value(), c.hover == 3) << c.x << "," << c.y;
    EXPECT_EQ(ui.activity_panel_open, taken ? !was_open : was_open);
  }
}

TEST_F(TopBandPress, OverflowButtonOpensItsListWhoseRowsAct) {
  fill_bar();
  // Kept from before the list opens, as its hidden indices are needed later to work out which
  // action the first row stands for.
  const QuickBarLayout before = layout();
  ASSERT_EQ(before.overflow_buttons.size(), 1U);
  ASSERT_FALSE(before.hidden.empty());
  EXPECT_GE(before.items.front().rect.x, kTitleButtonClearance) << "room is kept for the two buttons";
  const Rect button = before.overflow_buttons[0];

  EXPECT_EQ(press_quick_bar(ui, kBand, button.x + 2, button.y + 2, services), true);
  ASSERT_TRUE(ui.quick_bar.overflow_open);
  // The layout is asked for again, now that the bar's state has changed.
  const auto list = quick_bar_overflow_rect(true, layout(), kBandWidth, current_quick_bar_metrics());
  ASSERT_TRUE(list.has_value());
  EXPECT_LE(list->x + list->width, kBandWidth - 2) << "kept inside the window";

  // The first row is the first hidden item; choosing it closes the list.
  const std::size_t first_hidden = before.hidden.front();
  // Like the main menu's, the list's rows start 4 px below its top; this point is 2 px into the
  // first.
  EXPECT_EQ(press_quick_bar_list(ui, kBand, list->x + 10, list->y + 4 + 2, services), true);
  EXPECT_FALSE(ui.quick_bar.overflow_open);
  EXPECT_EQ(bar_services.actions,
            (std::vector{first_hidden % 2 == 0 ? store::Action::NewTab : store::Action::Refresh}));

  // A press that misses the open list closes it and goes on.
  ui.quick_bar.overflow_open = true;
  // The function answers with no value whether the point is inside or outside, so the list's open
  // flag is what tells the two cases apart.
  EXPECT_EQ(close_missed_quick_bar_lists(ui, kBand, list->x + 10, list->y + 4 + 2), std::nullopt);
  EXPECT_TRUE(ui.quick_bar.overflow_open) << "inside the list";
  EXPECT_EQ(close_missed_quick_bar_lists(ui, kBand, 400, 500), std::nullopt);
  EXPECT_FALSE(ui.quick_bar.overflow_open);
}

TEST_F(TopBandPress, DisabledItemsAreTakenButDoNothing) {
  store::QuickBarSettings s;
  s.items = {store::Action::GoBack};
  rebuild_quick_bar(ui.quick_bar, QuickBarSources{s, {}, {}, {}}, fonts, current_quick_bar_metrics());
  const Rect item = layout().items.at(0).rect;
  // No action is enabled now. The press is still taken, with false as its answer, so it does not
  // fall through to what lies behind the item.
  services.quick_bar_enable = [] { return std::uint64_t{0}; };
  EXPECT_EQ(press_quick_bar(ui, kBand, item.x + 2, item.y + 2, services), false);
  EXPECT_TRUE(bar_services.actions.empty());
  // Sets just the bit at GoBack's action id, which is enough for the same press to act.
  services.quick_bar_enable = [] { return std::uint64_t{1} << store::action_id(store::Action::GoBack); };
  EXPECT_EQ(press_quick_bar(ui, kBand, item.x + 2, item.y + 2, services), true);
  EXPECT_EQ(bar_services.actions, (std::vector{store::Action::GoBack}));
  EXPECT_EQ(press_quick_bar(ui, kBand, item.x + item.width + 30, item.y + 2, services), std::nullopt)
      << "the empty bar is left to the title-bar zone";
}

TEST_F(TopBandPress, ControlOpensABookmarkInANewTabAndAPlainPressWaitsForTheRelease) {
  store::QuickBarSettings s;
  // One tool and one favourite give three items, because the separator between the groups counts
  // too. The favourite is therefore item 2.
  s.items = {store::Action::NewTab};
  const std::vector<QuickBarFavourite> favourites = {{.is_folder = false, .path = "/srv/photos", .name = "photos"}};
  rebuild_quick_bar(ui.quick_bar, QuickBarSources{s, favourites, {}, {}}, fonts, current_quick_bar_metrics());
  const QuickBarLayout bar = layout();
  ASSERT_EQ(bar.items.size(), 3U) << "tool, group separator, favourite";
  const Rect tool = bar.items[0].rect;
  const Rect bookmark = bar.items[2].rect;

  // With the command key the bookmark opens on the press itself, so no capture is left waiting for
  // a release.
  EXPECT_EQ(press_quick_bar(ui, kBand, bookmark.x + 2, bookmark.y + 2, services, /*command=*/true), true);
  EXPECT_EQ(new_tabs, (std::vector<std::string>{"/srv/photos"}));
  EXPECT_FALSE(capture_active(ui.pointer.capture));

  // The offsets differ, 2 across and 3 down, so that swapped grab coordinates would show up below.
  // The answer is false because nothing has opened yet.
  EXPECT_EQ(press_quick_bar(ui, kBand, bookmark.x + 2, bookmark.y + 3, services), false);
  // Gives null if the capture holds any other kind of gesture, or none.
  const auto* pressed = std::get_if<capture::QuickBarItemDrag>(&ui.pointer.capture);
  ASSERT_NE(pressed, nullptr) << "a plain press arms a click or drag of the item";
  EXPECT_EQ(pressed->item, 2U);
  EXPECT_FLOAT_EQ(pressed->grab_x, 2);
  EXPECT_FLOAT_EQ(pressed->grab_y, 3);
  // Cleared by hand, as no release follows here. Otherwise the capture check after the tool's
  // press would still see this one.
  ui.pointer.capture = {};

  // The command key makes no difference to a tool: its action runs and no further tab is opened.
  EXPECT_EQ(press_quick_bar(ui, kBand, tool.x + 2, tool.y + 2, services, /*command=*/true), true);
  EXPECT_EQ(bar_services.actions, (std::vector{store::Action::NewTab})) << "an action item acts at once";
  EXPECT_EQ(new_tabs.size(), 1U);
  EXPECT_FALSE(capture_active(ui.pointer.capture));

  // A point on an item does not count as empty bar, and neither does one below the bar, as the
  // last check shows.
  EXPECT_FALSE(on_empty_quick_bar(ui, kBandWidth, bookmark.x + 2, bookmark.y + 2));
  EXPECT_TRUE(on_empty_quick_bar(ui, kBandWidth, bookmark.x + bookmark.width + 40, bookmark.y + 2))
      << "the bar's empty part moves the window";
  EXPECT_FALSE(on_empty_quick_bar(ui, kBandWidth, 400, bar.bar.y + bar.bar.height + 5));
}

}  // namespace
}  // namespace quorin::ui
