/*
 * Clicks the secondary button at chosen points of a hosted window and checks which context menu
 * opens, what it lists and what its items do. The helpers lay out the live ui state to get a
 * window point, send a press and release there, and run an item through the menu's keyboard
 * handling. The tests then read ui.context_menu and what the action left behind: tabs, folders on
 * disk, a pending request or a message to the menu worker. A second fixture repeats this with the
 * folder picker open over the window. Points are plain numbers, so they have to be worked out
 * again once tabs or panes change.
 */
#include "ui/window/input/context_click.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/local_menu.h"
#include "ui/overlays/menus/shell_menu_types.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/context_menu/context_menu_dispatch.h"
#include "ui/window/context_menu/context_menu_input.h"
#include "ui/window/frame/folder_picker_frame.h"
#include "ui/window/input/pointer_events.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

// One 800 x 600 window on folder "a" (f1, f2) with the quick bar hidden;
// the secondary button goes through the window's pointer handling.
class ContextClick : public quorin::testing::HostedWindowTest {
 protected:
  // The settings and both files are in place before the window opens. Only the layout field of the
  // stored quick bar settings changes; the rest is written back as read.
  ContextClick() {
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    dir.write("a/f1", "1");
    dir.write("a/f2", "2");
    open_window(at("a"));
  }

  // Laid out afresh on each call, so it follows the current pane tree. Taking front() is enough
  // because no test on this fixture splits the pane.
  PaneRect rect() { return layout_panes(ui, window_pane_area(window()).content).rects.front(); }
  // Window point over tab `index`.
  std::pair<float, float> on_tab(std::size_t index) {
    // The strip layout is relative to the pane, so the pane's origin is added at the end, and the
    // small offsets move the point inside the tab. The index must be below the pane's tab count.
    const PaneArea area = window_pane_area(window());
    const PaneLayout layout = layout_panes(ui, area.content);
    const TabStripInsets insets = pane_strip_insets(layout, layout.rects.front(), area.window_width);
    const TabStripLayout strip =
        layout_tab_strip(tab_strip_tabs(pane()), rect().rect.width, insets.left, insets.right);
    return {rect().rect.x + strip.tabs[index].x + 10.0F, rect().rect.y + strip.tabs[index].y + 11.0F};
  }
  // The details geometry is relative to the pane too; the point is halfway down the header band,
  // 60 px past the left margin.
  std::pair<float, float> on_header() {
    const DetailsListGeometry g = details_list_geometry(pane(), rect().rect.width, rect().rect.height);
    return {rect().rect.x + g.columns.margin + 60.0F, rect().rect.y + g.header_top + g.header_height / 2.0F};
  }
  // The mouse event carries only the button and its state, so the position has to be in ui, and
  // the move handled, before the press. Button 1 is the secondary one here; 0 is the primary.
  void secondary_click(std::pair<float, float> point) {
    ui.pointer_x = point.first;
    ui.pointer_y = point.second;
    window_pointer_moved(window());
    window_mouse_input(window(), platform::ev::MouseInput{.button = 1, .pressed = true});
    window_mouse_input(window(), platform::ev::MouseInput{.button = 1, .pressed = false});
  }
  // Runs the open menu's item with that id, by the keyboard.
  void choose(std::string_view id) {
    // Looks through the root items only. The highlight is a path of indexes, so a path of one
    // index names a root item, and Enter then runs it.
    ContextMenu& menu = ui.context_menu;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
      if (menu.items[i].id != id) continue;
      menu.highlight = std::vector<std::size_t>{i};
      platform::KeyInput enter;
      enter.physical_key = platform::PhysicalKey::of(platform::KeyCode::Enter);
      context_menu_key(window(), enter);
      // Running an item may close or change the menu, so the loop must not go on over its items.
      return;
    }
    // FAIL leaves this helper only; the calling test is marked failed but goes on with its next
    // statement.
    FAIL() << "no item " << id;
  }
  // Separators become "-", so one comparison covers the wording, the order and the grouping of a
  // whole menu.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const MenuItem& m : ui.context_menu.items) out.push_back(m.is_separator() ? "-" : m.text);
    return out;
  }
};

TEST_F(ContextClick, TheTabMenuClosesTabsByPosition) {
  secondary_click(on_tab(0));
  ASSERT_TRUE(ui.context_menu.open);
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "-", "Bookmark this tab", "Bookmark all tabs…", "-", "Close Tab",
                                               "Close Other Tabs", "Close Tabs to the Left",
                                               "Close Tabs to the Right"}));
  // The only tab of a pane: of the close items only Close Tab acts.
  const std::vector<MenuItem>& only = ui.context_menu.items;
  // The indexes count the title and the separators: "a" is 0, the separators are 1 and 4, so Close
  // Tab is 5 and the three wider close items are 6 to 8.
  EXPECT_TRUE(only[5].enabled);
  EXPECT_FALSE(only[6].enabled || only[7].enabled || only[8].enabled);

  // The strip becomes "a", the parent folder, "a". Only the middle tab has the parent's location,
  // which is how the survivor is recognised at the end.
  open_new_tab(window_panes(ui), ctx, dir.path().string(), false);
  open_new_tab(window_panes(ui), ctx, at("a"), false);
  ASSERT_EQ(pane().tabs.size(), 3U);
  // A secondary press outside an open menu (here the blank area's, low in
  // the pane) closes it and opens the new one at once.
  secondary_click({400.0F, 500.0F});
  ASSERT_EQ(ui.context_menu.kind, MenuKind::background);
  secondary_click(on_tab(1));
  ASSERT_TRUE(ui.context_menu.open);
  // The menu remembers the pressed tab by position, and closing the others keeps the tab at that
  // position: of 0, 1 and 2 only the old 1 is left.
  EXPECT_EQ(ui.menu_tab_index, 1U);
  choose("tab_close_others");
  EXPECT_FALSE(ui.context_menu.open);
  ASSERT_EQ(pane().tabs.size(), 1U);
  EXPECT_EQ(pane().tabs[0].location, dir.path().string());
}

TEST_F(ContextClick, TabCloseRightOnTheLastTabClosesNothing) {
  open_new_tab(window_panes(ui), ctx, dir.path().string(), false);
  ASSERT_EQ(pane().tabs.size(), 2U);
  secondary_click(on_tab(1));
  ASSERT_EQ(ui.menu_tab_index, 1U);
  // The command is run directly instead of through choose, so the result does not depend on the
  // item's enabled state. True comes back even though no tab closes.
  EXPECT_TRUE(run_menu_action(window(), menu_action::Command{.id = "tab_close_right"}));
  EXPECT_FALSE(ui.context_menu.open);
  EXPECT_EQ(pane().tabs.size(), 2U);
}

TEST_F(ContextClick, TheBlankTabStripOpensTheGroupMenu) {
  const auto [x, y] = on_tab(0);
  // The same height as the tab but 300 px farther right, past the only tab, so the press meets the
  // bare strip.
  secondary_click({x + 300.0F, y});
  ASSERT_TRUE(ui.context_menu.open);
  const std::vector<std::string> shown = texts();
  EXPECT_EQ(shown.front(), "Tab group 1");
  EXPECT_NE(std::find(shown.begin(), shown.end(), "New terminal tab"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "New preview tab"), shown.end());
  EXPECT_EQ(ui.context_menu.source_pane, pane().id);
}

TEST_F(ContextClick, TheKeyboardTagMenuActsOnTheSelection) {
  Tab& tab = active_tab(pane());
  const std::string f1 = (dir.path() / "a" / "f1").string();
  const std::string f2 = (dir.path() / "a" / "f2").string();
  // No focused entry: nothing opens.
  tab.cursor.reset();
  EXPECT_FALSE(open_tag_menu_at_cursor(window()));
  // The focused entry is part of the selection, so the menu takes both selected paths, in
  // selection order, and its title is a count instead of a file name.
  tab.cursor = f2;
  tab.selection = {f1, f2};
  ASSERT_TRUE(open_tag_menu_at_cursor(window()));
  const ContextMenu& menu = ui.context_menu;
  EXPECT_EQ(texts().front(), "2 items");
  EXPECT_EQ(menu.targets, (std::vector<std::string>{f1, f2}));
  // Past the title, only tag rows.
  for (std::size_t i = 2; i < menu.items.size(); ++i) EXPECT_TRUE(menu.items[i].tag.has_value()) << i;
  close_context_menu(ui.context_menu);

  // Without any tag the menu would be empty: it does not open.
  const store::TagStore kept = store::read_tags([](const store::TagStore& t) { return t; });
  // The tag store is not part of this window's state, so the test empties it only after taking a
  // copy and puts the copy back below.
  store::change_tags([](store::TagStore& t) { t = store::TagStore{}; });
  // EXPECT and not ASSERT: a failure here must not skip the line that restores the tags.
  EXPECT_FALSE(open_tag_menu_at_cursor(window()));
  store::change_tags([&](store::TagStore& t) { t = kept; });
}

TEST_F(ContextClick, ABreadcrumbPartOpensItsFolderMenu) {
  const Tab& tab = active_tab(pane());
  ASSERT_FALSE(tab.breadcrumb_parts.empty());
  // The breadcrumb starts where the tab strip ends, so its layout needs the strip's height as its
  // top.
  const float top = pane_header_metrics(pane().tab_strip_height).tab_strip;
  const std::vector<BreadcrumbItem> items =
      breadcrumb_layout(tab, top, pane().header_controls, rect().rect.width);
  // With one laid out item for each part, the last item surely stands for the last part, which the
  // target check below relies on.
  ASSERT_EQ(items.size(), tab.breadcrumb_parts.size());
  const Rect part = items.back().segment;
  secondary_click({rect().rect.x + part.x + part.width / 2, rect().rect.y + part.y + part.height / 2});
  const ContextMenu& menu = ui.context_menu;
  ASSERT_TRUE(menu.open);
  EXPECT_EQ(menu.targets, (std::vector<std::string>{tab.breadcrumb_parts.back()}));
  EXPECT_EQ(texts()[2], "Open");
  // The menu keeps the part's rectangle for the bookmark form.
  ASSERT_TRUE(menu.anchor_rect.has_value());
  // The segment was relative to the pane, while the kept rectangle is in window coordinates, hence
  // the added pane origin.
  EXPECT_EQ(menu.anchor_rect->x, rect().rect.x + part.x);
}

TEST_F(ContextClick, IdsNoOneElseKnowsGoToTheMenuWorker) {
  for (const std::string_view id : {"delete", "tab_unheard_of", "qb_unheard_of"}) {
    // Each id gets a fresh pair of channels, so a request from an earlier round cannot be read as
    // this round's. The test keeps the worker's end and plays the worker.
    auto [link, worker] = make_shell_menu_channels();
    ui.context_menu.open = true;
    ui.context_menu.shell_link = std::move(link);
    // All three ids return true and close the menu, so the result alone does not tell whether
    // anything was sent; only the channel does.
    EXPECT_TRUE(run_menu_action(window(), menu_action::Command{.id = id}));
    EXPECT_FALSE(ui.context_menu.open);
    // try_recv does not wait, so an id that sends nothing gives an empty optional instead of
    // hanging the test.
    std::optional<ShellMenuRequest> sent = worker.requests->try_recv();
    if (id == "delete") {
      ASSERT_TRUE(sent.has_value());
      EXPECT_EQ(std::get<ShellCommand>(*sent).name, "delete");
    } else {
      // A family's unknown member does nothing.
      EXPECT_FALSE(sent.has_value()) << id;
    }
  }
}

TEST_F(ContextClick, TheColumnChooserTogglesAndStaysOpen) {
  const std::pair<float, float> header = on_header();
  secondary_click(header);
  ContextMenu& menu = ui.context_menu;
  ASSERT_TRUE(menu.open);
  EXPECT_EQ(texts().front(), "Columns shown");
  EXPECT_TRUE(menu.no_search_row);
  // The first column item after the locked name.
  const std::size_t first = 4;
  // The state before the key is kept and compared, so the test holds whether the column starts
  // shown or hidden.
  const bool shown = menu.items[first].checked;
  menu.highlight = std::vector<std::size_t>{first};
  platform::KeyInput enter;
  enter.physical_key = platform::PhysicalKey::of(platform::KeyCode::Enter);
  // Enter on a column item flips it in place. The menu stays open, so the same index can be read
  // again afterwards.
  context_menu_key(window(), enter);
  EXPECT_TRUE(menu.open);
  EXPECT_NE(menu.items[first].checked, shown);
}

TEST_F(ContextClick, ARowOpensTheFileMenuAndTheDialogBlocksIt) {
  const DetailsListGeometry g = details_list_geometry(pane(), rect().rect.width, rect().rect.height);
  // Half a row below the list's top is the middle of the first row; row n would be at list_top +
  // (n + 0.5) * row_height.
  const std::pair<float, float> row{rect().rect.x + g.columns.margin + 60.0F,
                                    rect().rect.y + g.list_top + 0.5F * g.row_height};
  // The open flag alone is enough to block the menu. The second click uses the same point, so the
  // flag is the only difference between the two.
  ui.confirm_dialog.open = true;
  secondary_click(row);
  EXPECT_FALSE(ui.context_menu.open);
  ui.confirm_dialog.open = false;
  secondary_click(row);
  ASSERT_TRUE(ui.context_menu.open);
  EXPECT_EQ(ui.context_menu.kind, MenuKind::files);
}

TEST_F(ContextClick, ALocalMenusCopyPathAndFilterHitItemsWaitForTheWindow) {
  const std::string f1 = (dir.path() / "a" / "f1").string();
  const std::string f2 = (dir.path() / "a" / "f2").string();
  ContextMenu& menu = ui.context_menu;
  // The menu is opened directly, since this window shows no list of found items. Row 3 is just a
  // value to recognise later.
  ASSERT_TRUE(show_local_menu(menu, fonts, "f1", {f1, f2},
                                  LocalMenuKind{.kind = LocalMenu::found_item, .flag = false, .row = 3}, {},
                                  std::nullopt, 10, 10));
  choose("local_copy_path");
  // The paths are joined by a newline in target order, with none after the last, and wait in ui as
  // pending text.
  EXPECT_EQ(ui.pending_clipboard_text, f1 + "\n" + f2);
  ASSERT_TRUE(show_local_menu(menu, fonts, "f1", {f1},
                                  LocalMenuKind{.kind = LocalMenu::found_item, .flag = false, .row = 3}, {},
                                  std::nullopt, 10, 10));
  choose("local_open_parent_new_tab");
  // The row given when the menu was opened comes back in the request, which stays in ui until it
  // is picked up.
  EXPECT_EQ(ui.pending_local_open, (LocalOpenRequest{.row = 3, .which = 1, .where = 0}));
}

// The window with the folder picker open on "a", as a frame lays it out.
class PickerContextClick : public ContextClick {
 protected:
  // The base constructor has already opened the window on "a". The layout is taken last, from the
  // picker state that prepare_folder_picker has set up for the same 800 x 600 size.
  PickerContextClick() {
    open_folder_picker(ui, fonts, ctx, FolderPickerPurpose::new_tab,
                           at("a"));
    prepare_folder_picker(ui, fonts, 800, 600, 0);
    layout = folder_picker_layout(ui.folder_picker, 800, 600);
  }
  // In window coordinates, so the tests click on it without adding an origin. It is a snapshot and
  // does not follow later changes of the picker.
  FolderPickerLayout layout;
};

TEST_F(PickerContextClick, ItsFolderAndItsEntriesHaveTheirMenus) {
  const Rect& view = layout.view;
  // The blank foot of the view: the shown folder's menu.
  secondary_click({view.x + 40, view.y + view.height - 4});
  ASSERT_TRUE(ui.context_menu.open);
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "-", "New Folder", "Refresh"}));
  choose("picker_new_folder");
  const std::string made = (dir.path() / "a" / "untitled folder").string();
  EXPECT_TRUE(std::filesystem::is_directory(made));
  ASSERT_TRUE(ui.inline_rename.has_value());
  EXPECT_EQ(ui.inline_rename->path, made);
  // Cancelling ends the rename but leaves the folder on disk. The name is therefore taken the next
  // time, and the second folder gets " 2" added.
  cancel_inline_rename(ui.inline_rename);
  secondary_click({view.x + 40, view.y + view.height - 4});
  choose("picker_new_folder");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "a" / "untitled folder 2"));
  cancel_inline_rename(ui.inline_rename);

  // A row of the view: the entry's menu, which Rename acts on.
  store::row_blank_bg_menu.set(false);  // the whole row is the entry's
  const Pane& picker_pane = ui.picker->pane;
  // Measured for the picker's own pane at the view's size, not for the window's pane behind it.
  const DetailsListGeometry g = details_list_geometry(picker_pane, view.width, view.height);
  secondary_click({view.x + g.columns.margin + 30, view.y + g.list_top + 0.5F * g.row_height});
  ASSERT_TRUE(ui.context_menu.open);
  ASSERT_EQ(ui.context_menu.targets.size(), 1U);
  // A copy, because the menu's targets may change once an item runs, and the path is still needed
  // after that.
  const std::string entry = ui.context_menu.targets.front();
  // The folder now holds f1, f2 and two new folders. The expected title is taken from the target
  // itself, so the test does not depend on which of them is the first row.
  EXPECT_EQ(texts(),
            (std::vector<std::string>{std::filesystem::path(entry).filename().string(), "-", "Rename", "Delete"}));
  EXPECT_EQ(ui.context_menu.item_path, entry);
  choose("rename");
  ASSERT_TRUE(ui.inline_rename.has_value());
  EXPECT_EQ(ui.inline_rename->path, entry);
  cancel_inline_rename(ui.inline_rename);

  // Outside the dialog the picker closes.
  secondary_click({2, 598});
  EXPECT_FALSE(ui.folder_picker.open);
  // The press that dismisses the picker is used up by that: no menu opens for what lies under it.
  EXPECT_FALSE(ui.context_menu.open);
}

TEST_F(PickerContextClick, AMenuOverTheRailTakesItsOwnPresses) {
  // The rail's first row is a section header: the shown folder's menu opens
  // over the rail.
  secondary_click({layout.list.x + 10, layout.list.y + 5});
  ASSERT_TRUE(ui.context_menu.open);
  EXPECT_EQ(ui.context_menu.targets, (std::vector<std::string>{at("a")}));
  const ContextMenu& menu = ui.context_menu;
  // Laid out for the same window size as the hit test below; the first panel is the root.
  const MenuPanel root = layout_menu_panels(menu, 800, 600).front();
  std::optional<float> refresh;
  // Walks down the root panel in steps of 2 px until the hit test reports Refresh, so no row
  // height is assumed. A path of length 1 means the item is in the root panel, not in a submenu.
  for (float y = root.y; y < root.y + root.height && !refresh; y += 2) {
    const MenuHit hit = hit_test_menu(menu, 800, 600, root.x + 20, y);
    if (hit.kind == MenuHit::Kind::Item && hit.path.size() == 1 && menu.items[hit.path[0]].id == "picker_refresh") {
      refresh = y;
    }
  }
  ASSERT_TRUE(refresh);
  ui.pointer_x = root.x + 20;  // on Refresh, above the rail
  ui.pointer_y = *refresh;
  // Without this the last checks would prove nothing: the press has to lie within the rail's width
  // for the rail to be able to take it.
  ASSERT_LT(ui.pointer_x, layout.list.x + layout.list.width);
  window_pointer_moved(window());
  window_mouse_input(window(), platform::ev::MouseInput{.button = 0, .pressed = true});
  window_mouse_input(window(), platform::ev::MouseInput{.button = 0, .pressed = false});
  // The item ran; the rail under it saw nothing.
  EXPECT_FALSE(ui.context_menu.open);
  EXPECT_FALSE(ui.folder_picker.rail_cursor.has_value());
  EXPECT_TRUE(ui.folder_picker.open);
}

}  // namespace
}  // namespace quorin::ui
