/*
 * Tests mouse presses on the bars of a pane: toolbar, tabs, breadcrumbs, history and the welcome
 * page. The layout functions say where a control lies, press() turns that point into window
 * coordinates and sends a press and a release through handle_mouse_button, and the test then reads
 * the pane and tab. What lies outside the pane, such as opening a palette, is caught by hooks that
 * the tests fill in. Geometry depends on the current state, so it is mostly computed right before
 * the press that uses it.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "store/quickbar/quick_bar.h"

#include "fs/locations/location.h"
#include "support/temp_dir.h"
#include "support/ui_window_fixture.h"
#include "ui/window/input/pointer_press.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/nav/view_popup_layout.h"
#include "ui/window/input/header_press.h"
#include "ui/chrome/window_panes/welcome_page.h"
#include "ui/chrome/window_panes/welcome_hint_hit.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/file_view/tab_strip_metrics.h"
#include "fs/tabs/navigation.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using std::chrono::milliseconds;

// A window on folder "a" (sub-folders x and y, file f) whose presses go
// through the whole chain, pane-local points turned into window points.
class BarPressTest : public quorin::testing::UiWindowTest {
 protected:
  BarPressTest() {
    // The panes meet the window's top, which they share with the top band
    // only while the quick bar is hidden.
    store::QuickBarSettings bar = store::quick_bar_settings();
    // These settings are kept outside the window, so they are changed before open_window builds
    // it.
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    dir.write("a/f", "x");
    for (const char* name : {"a/x", "a/y"}) dir.mkdir(name);
    open_window(at("a"));
    ui.pointer.timing.clock = &clock;
    // Fixes the double-click interval at half a second, so the result does not hang on the
    // machine's own setting.
    ui.pointer.timing.system_interval = [] { return std::optional<double>(0.5); };
  }

  Rect rect() { return layout_panes(ui, area.content).rects.front().rect; }
  ToolbarLayout toolbar() { return pane_toolbar_layout(pane(), rect().width, rect().height); }
  // The band is laid out from the pane's stored strip height and header controls, so its slots
  // move when those change.
  NavBandLayout band() {
    return nav_band_layout(pane_header_metrics(pane().tab_strip_height).tab_strip, pane().header_controls, rect().width);
  }

  // Sends a full click at a pane-local point and returns what the press reported; the result of
  // the release is dropped. The clock then moves on by 600 ms, more than the 500 ms interval, so
  // two clicks in a row on one spot are not taken for a double click.
  bool press(float local_x, float local_y) {
    ui.pointer_x = rect().x + local_x;
    ui.pointer_y = rect().y + local_y;
    const bool changed = handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks);
    handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, false, 0}, hooks);
    clock.advance(milliseconds(600));
    return changed;
  }
  bool press_centre(const Rect& r) { return press(r.x + r.width / 2.0F, r.y + r.height / 2.0F); }
  // Aims at the middle of the button's width and 11 below its top. The vertical place is read from
  // the current toolbar, while x and width come from the caller.
  bool press_button(float x, float width) { return press(x + width / 2.0F, toolbar().button_y + 11.0F); }

  base::FakeClock clock;
  PaneArea area{Rect{0, 0, 900, 600}, 900, 600};
  PointerPressHooks hooks;
};

TEST_F(BarPressTest, TheGroupListStaysOpenForItsButtonAndClosesOnAnyOtherPress) {
  pane().group_menu.open = true;
  const Rect list = toolbar_popup_rect(toolbar(), ToolbarPopup::Group);
  // The rows are 24 tall and start 6 below the list's top, so the middle of row 2 lies at 6 + 48 +
  // 12 = 66.
  press(list.x + 20.0F, list.y + 6.0F + 24.0F * 2 + 12.0F);  // row 2: by date
  EXPECT_EQ(tab().group_by, fs::GroupBy::Modified);
  EXPECT_TRUE(pane().group_menu.open) << "choosing keeps the list open";
  press(list.x + 20.0F, list.y + 6.0F + 24.0F * 2 + 12.0F);
  EXPECT_EQ(tab().group_by, fs::GroupBy::None) << "the current grouping again turns grouping off";

  // Grouping is off and the list is open at this point. The list's own button does its usual work
  // and leaves the list alone, unlike the folder chip pressed further down.
  press_button(toolbar().group_x, toolbar().group_width);
  EXPECT_NE(tab().group_by, fs::GroupBy::None) << "the group button toggled grouping back on";
  EXPECT_TRUE(pane().group_menu.open);

  // Both values are kept before the press, to show that it closes the list and does not reach the
  // chip beneath it.
  const fs::GroupBy grouped = tab().group_by;
  const bool folders = tab().show_folders;
  press_button(toolbar().folder_chip_x, toolbar().folder_chip_width);
  EXPECT_FALSE(pane().group_menu.open);
  EXPECT_EQ(tab().show_folders, folders) << "the press that closed the list did nothing more";
  EXPECT_EQ(tab().group_by, grouped);
}

TEST_F(BarPressTest, ToolbarButtonsActOnTheActiveTab) {
  // The horizontal places are taken once and used for all the buttons, so the test counts on them
  // not shifting as the chips are switched.
  const ToolbarLayout t = toolbar();
  press_button(t.folder_chip_x, t.folder_chip_width);
  EXPECT_FALSE(tab().show_folders);
  press_button(t.file_chip_x, t.file_chip_width);
  EXPECT_FALSE(tab().show_files);
  const fs::FolderPlacement placement = tab().placement;
  press_button(t.placement_x, 22.0F);
  EXPECT_NE(tab().placement, placement);
  const bool ascending = tab().sort_ascending;
  press_button(t.sort_x, t.sort_width);
  EXPECT_NE(tab().sort_ascending, ascending);

  press_button(t.view_x, t.view_width);
  ASSERT_TRUE(pane().view_options.open);
  const ViewPopupLayout menu = view_popup_layout(toolbar());
  // The first segment of the view switch shows the gallery.
  press(menu.view_switch.x + 10.0F, menu.view_switch.y + 18.0F);
  EXPECT_EQ(tab().view_mode, fs::ViewMode::Gallery);
  int palettes = 0;
  // Adds one for the view settings page and nothing for another page, so the count of 1 checks the
  // page as well as the call.
  hooks.pane.open_palette = [&](PalettePage page, std::uint32_t) { palettes += page == PalettePage::ViewSettings; };
  // The popup is laid out anew, since the press before it changed the view mode.
  press_centre(view_popup_layout(toolbar()).settings);
  EXPECT_EQ(palettes, 1);
  EXPECT_FALSE(pane().view_options.open) << "the settings button closes the menu";
}

TEST_F(BarPressTest, TheFilterBoxTakesTheFocusUnlessTheBatchRenameBarIsOpen) {
  bool bar_open = true;
  // The hook reads bar_open by reference, so the same press can be tried with the bar open and
  // then closed.
  hooks.pane.rename_bar_open = [&](std::uint32_t) { return bar_open; };
  press_centre(toolbar().filter_box);
  EXPECT_FALSE(filter_focus_pane(ui));
  bar_open = false;
  press_centre(toolbar().filter_box);
  EXPECT_EQ(filter_focus_pane(ui), pane().id);
}

TEST_F(BarPressTest, PressingTheActiveTabOnlyArmsItsMoveAndNewTabReplacesTheWelcomePage) {
  // The insets keep the tabs clear of the window's edges and are needed to find the tabs where the
  // pane puts them.
  const PaneLayout layout = layout_panes(ui, area.content);
  const TabStripInsets insets = pane_strip_insets(layout, layout.rects.front(), area.window_width);
  const TabStripLayout strip = layout_tab_strip(tab_strip_tabs(pane()), rect().width, insets.left, insets.right);
  ui.pointer_x = rect().x + strip.tabs[0].x + 10.0F;
  ui.pointer_y = rect().y + strip.tabs[0].y + 11.0F;
  // Press and release are sent separately here, because press() would already have released the
  // button before the capture could be looked at.
  EXPECT_FALSE(handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks));
  EXPECT_TRUE(std::holds_alternative<capture::TabMove>(ui.pointer.capture));
  handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, false, 0}, hooks);

  UiState welcome = new_ui_state(ctx, fs::welcome_location(), [] {}, 800.0F);
  // Exchanges the whole window state, so pane() and tab() now speak of the welcome page; the
  // former state stays in the local variable until the test ends.
  std::swap(ui, welcome);
  ASSERT_TRUE(is_welcome_only(pane().tabs));
  // No frame is drawn in the test, so the new pane gets its strip height by hand before places are
  // worked out from it.
  pane().tab_strip_height = pane_header_metrics(tab_strip_metrics().height).tab_strip;
  const TabStripLayout empty = layout_tab_strip(tab_strip_tabs(pane()), rect().width, insets.left, insets.right);
  press(empty.new_tab_x + 8.0F, empty.new_tab_y + 11.0F);
  ASSERT_EQ(pane().tabs.size(), 1U) << "the new tab took the welcome tab's place";
  EXPECT_FALSE(fs::is_welcome_location(tab().location));
}

TEST_F(BarPressTest, AChevronTogglesItsSubfolderDropDownAndItsRowsNavigate) {
  const std::vector<BreadcrumbItem> crumbs =
      breadcrumb_layout(tab(), pane_header_metrics(pane().tab_strip_height).tab_strip, pane().header_controls,
                        rect().width);
  // The indexes below count back from the end; with fewer than two crumbs, size() - 2 would wrap
  // round to a huge number.
  ASSERT_GE(crumbs.size(), 2U);
  // The last crumb is the folder itself. With five crumbs, parent is 3 and its chevron opens the
  // list of folders next to "a".
  const std::size_t parent = crumbs.size() - 2;  // the chevron after it lists "a" and its siblings
  press_centre(crumbs[parent].chevron_rect);
  ASSERT_TRUE(pane().subfolder_dropdown);
  EXPECT_EQ(pane().subfolder_dropdown->breadcrumb, parent);
  press_centre(crumbs[parent].chevron_rect);
  EXPECT_FALSE(pane().subfolder_dropdown) << "the same chevron closes it";

  press_centre(crumbs[parent - 1].chevron_rect);
  // A single press both closes the other list and opens this one; had it been used up by the
  // closing, no drop-down would be left.
  press_centre(crumbs[parent].chevron_rect);
  ASSERT_TRUE(pane().subfolder_dropdown);
  EXPECT_EQ(pane().subfolder_dropdown->breadcrumb, parent) << "another chevron switches the drop-down";
  ASSERT_EQ(pane().subfolder_dropdown->rows.size(), 1U);  // "a" is the one folder in the temp folder

  // The list hangs below the tab strip and the toolbar row, so the sum of their heights is passed
  // as its top.
  const Rect list = subfolder_dropdown_rect(*pane().subfolder_dropdown,
                                            pane_header_metrics(pane().tab_strip_height).tab_strip + toolbar_row_height());
  // Aims at the first row: 4 below the list's top where the rows begin, then 12 more to land
  // inside it.
  press(list.x + 20.0F, list.y + 4.0F + 12.0F);
  EXPECT_FALSE(pane().subfolder_dropdown);
  EXPECT_EQ(tab().location, at("a"));
}

// Needs no window, as the rows are read straight from the disk. The list stops at 500 rows, and a
// folder that does not exist gives an empty list rather than an error.
TEST(SubfolderRows, AFolderWithSixHundredSubfoldersListsFiveHundred) {
  quorin::testing::TempDir dir;
  for (int i = 0; i < 600; ++i) dir.mkdir("d" + std::to_string(i));
  dir.write("file", "x");
  EXPECT_EQ(list_subfolder_rows(dir.path().string(), ui::TabContext{}).size(), 500U);
  EXPECT_TRUE(list_subfolder_rows((dir.path() / "missing").string(), ui::TabContext{}).empty());
}

TEST_F(BarPressTest, HistoryButtonRowsAndTheGoneFolder) {
  // Entering the sub-folder adds a second history entry, so entry 0 is "a" and the tab stands on
  // entry 1.
  enter_folder(tab(), ctx, at("a/x"));
  ASSERT_EQ(tab().history.size(), 2U);
  press_centre(band().slots[3].rect);
  ASSERT_TRUE(pane().history_open);
  // The list starts below the strip and the toolbar row; 4 more reaches its first row and 11 goes
  // into that row.
  press(band().slots[3].rect.x + 20.0F, pane_header_metrics(pane().tab_strip_height).tab_strip +
                                            toolbar_row_height() + 4.0F + 11.0F);  // row 0: history entry 0
  EXPECT_FALSE(pane().history_open);
  EXPECT_EQ(tab().location, at("a"));
  // Choosing an entry moves the index within the history; a plain navigation to "a" would not have
  // brought it back to 0.
  EXPECT_EQ(tab().history_index, 0U);

  // A segment the folder lost: the toast, and no navigation.
  tab().breadcrumb_shown = 1;
  // The crumbs are laid out after both the return to "a" and the change of breadcrumb_shown, since
  // either can alter which segment comes last.
  const std::vector<BreadcrumbItem> crumbs =
      breadcrumb_layout(tab(), pane_header_metrics(pane().tab_strip_height).tab_strip, pane().header_controls,
                        rect().width);
  press_centre(crumbs.back().segment);
  EXPECT_EQ(ui.toasts.toasts.size(), 1U);
  EXPECT_EQ(tab().location, at("a"));
}

TEST_F(BarPressTest, WelcomeCardsRunWhatTheyCarry) {
  UiState welcome = new_ui_state(ctx, fs::welcome_location(), [] {}, 800.0F);
  std::swap(ui, welcome);
  std::optional<std::uint8_t> card;
  std::vector<PalettePage> pages;
  int sidebar_searches = 0;
  // Stands in for the hit test and ignores its query, so the card is chosen by the variable and
  // the exact point pressed does not matter.
  hooks.pane.welcome_card_at = [&](const WelcomeCardQuery&) { return card; };
  hooks.pane.open_palette = [&](PalettePage page, std::uint32_t) { pages.push_back(page); };
  hooks.pane.focus_sidebar_search = [&] { ++sidebar_searches; };
  // The expected pages and searches are running totals over all the cases, not the result of one
  // press. The order of the rows matters: card 33 adds a search but still lists the two pages
  // opened before it.
  const struct {
    std::optional<std::uint8_t> card;
    std::size_t tabs;
    std::vector<PalettePage> pages;
    int sidebar_searches;
  } cases[] = {
      {std::nullopt, 1, {}, 0},
      {0, 1, {PalettePage::Install}, 0},
      {255, 1, {PalettePage::Install, PalettePage::SettingsEntry}, 0},
      {33, 1, {PalettePage::Install, PalettePage::SettingsEntry}, 1},
      {2, 1, {PalettePage::Install, PalettePage::SettingsEntry}, 1},  // the new tab replaces the welcome tab
  };
  for (const auto& c : cases) {
    card = c.card;
    press(300.0F, 300.0F);
    EXPECT_EQ(pane().tabs.size(), c.tabs);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(sidebar_searches, c.sidebar_searches);
  }
  // The tab count stays at 1 throughout, so the location is what shows that the last card really
  // replaced the welcome tab.
  EXPECT_FALSE(fs::is_welcome_location(tab().location));
}

// The start page lists the bound ones of its three actions; a press on the
// New Tab row leaves the page for a folder, a press between rows does not.
TEST_F(BarPressTest, TheStartPageHintsLeadOut) {
  // Has to be set before new_ui_state, which uses the context to build the welcome tab together
  // with its hints.
  ctx.welcome_hints = welcome_hint_texts;
  UiState welcome = new_ui_state(ctx, fs::welcome_location(), [] {}, 800.0F);
  std::swap(ui, welcome);
  // Uses the real hit test, so the points pressed below decide what happens.
  hooks.pane.welcome_card_at = welcome_card_at;
  ASSERT_TRUE(tab().welcome_hints);
  ASSERT_EQ(tab().welcome_hints->hints.size(), 3U);
  // The page area is given in pane-local coordinates, starting at 0, 0, because press() adds the
  // pane's corner itself.
  const Rect page = welcome_page_area(pane(), Rect{0, 0, rect().width, rect().height},
                                      pane_header_metrics(pane().tab_strip_height));
  const std::optional<WelcomeHintLayout> table = welcome_table_layout(page, 3);
  ASSERT_TRUE(table);
  // Rows repeat every pitch, and the second one starts at top + pitch. With a pitch of 30, the
  // point 29 below the top falls in the gap after the first row, and 31 falls on the New Tab row.
  press(table->centre_x, table->top + table->pitch - 1.0F);
  EXPECT_TRUE(fs::is_welcome_location(tab().location));
  press(table->centre_x, table->top + table->pitch + 1.0F);
  EXPECT_FALSE(fs::is_welcome_location(tab().location));
}

}  // namespace
}  // namespace quorin::ui
