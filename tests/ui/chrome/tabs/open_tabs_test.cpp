/*
 * Tests how tabs are opened, placed, replaced and stepped through, using real folders in a
 * temporary directory. Calls take window_panes(ui) and ctx, and tests read the outcome from the
 * panes, mostly as the short strings that strip() makes. Settings and recent folders are state in
 * store, outside the window, so a test sets what it needs before the call that depends on it. A
 * refused open shows as a false result with the tabs or history left as they were.
 */
#include "ui/chrome/tabs/open_tabs.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/folder_view_store.h"
#include "fs/tabs/navigation.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/recents/recent_folders.h"
#include "store/settings/settings_table.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/tab_steps.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

// A window whose one pane (id 1) shows folder "a"; folders a, b, c, x, y,
// z and a/sub exist, and a holds a file f.
class OpenTabsTest : public quorin::testing::UiWindowTest {
 protected:
  // a/sub comes first so that a exists when a/f is written. The window opens last, once everything
  // its first listing should hold is on disk.
  OpenTabsTest() {
    for (const char* name : {"a/sub", "b", "c", "x", "y", "z"}) dir.mkdir(name);
    dir.write("a/f", "x");
    open_window(at("a"));
  }

  // Searches the split tree only and dereferences the result, so the id must belong to a pane in
  // it. The picker's pane is reached through ui.picker instead.
  Pane& pane(std::uint32_t id = 1) { return *find_pane(ui.pane_root, id); }
  // The pane's tab locations relative to the folder, "*" marking the active one.
  std::vector<std::string> strip(std::uint32_t id = 1) {
    std::vector<std::string> out;
    const Pane& p = pane(id);
    for (std::size_t i = 0; i < p.tabs.size(); ++i) {
      const std::string& loc = p.tabs[i].location;
      // The extra 1 drops the separator: under /tmp/t, /tmp/t/a/sub becomes a/sub. A location
      // outside the folder, such as the start page, is kept whole. The folder itself must not be a
      // tab here, because substr would then start past the end and throw.
      const std::string name = loc.starts_with(dir.path().string()) ? loc.substr(dir.path().string().size() + 1) : loc;
      out.push_back(name + (i == p.active ? "*" : ""));
    }
    return out;
  }
  // Panes 1 and 2 side by side; pane 1 has the focus.
  void split_window() {
    // The new pane also starts with a tab on a. The focus is then set explicitly, so a later focus
    // on pane 2 can only come from the call under test.
    ASSERT_EQ(split_pane(ui.pane_root, 1, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx), 2U);
    ui.focused_pane_id = 1;
  }
  static std::vector<std::string> recent_paths() {
    std::vector<std::string> out;
    for (const auto& f : store::recent_folders()) out.push_back(f.path);
    return out;
  }
};

TEST(ActiveAfterInsert, TheActiveTabKeepsBeingActiveUnlessTheNewOneIsActivated) {
  struct Case {
    std::size_t active, index;
    bool activate;
    std::size_t expected;
  };
  // Inserting at or before the active tab pushes it one to the right (2, 2 gives 3), while
  // inserting after it changes nothing (0, 3 gives 0). With activate set, the answer is the insert
  // index itself.
  for (const Case& c : {Case{1, 2, false, 1}, Case{1, 2, true, 2}, Case{0, 0, false, 1}, Case{2, 2, false, 3},
                        Case{0, 3, false, 0}, Case{0, 0, true, 0}}) {
    EXPECT_EQ(active_after_insert(c.active, c.index, c.activate), c.expected)
        << c.active << " " << c.index << " " << c.activate;
  }
}

// The setting picks the position and the activate argument picks the active tab, so the four cases
// cover each combination of the two.
TEST_F(OpenTabsTest, NewTabsGoRightOfTheCurrentOneOrAtTheEnd) {
  struct Case {
    bool right_of_current;
    bool activate;
    std::vector<std::string> strip;
  };
  const std::vector<Case> cases = {
      {true, false, {"a", "b*", "x", "c"}},
      {true, true, {"a", "b", "x*", "c"}},
      {false, false, {"a", "b*", "c", "x"}},
      {false, true, {"a", "b", "c", "x*"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.right_of_current ? "right of current" : "at end") + (c.activate ? ", activated" : ""));
    // A new state for each case, since the previous round left four tabs behind.
    ui = new_ui_state(ctx, at("a"), [] {}, 800.0F);
    open_new_tab(window_panes(ui), ctx, at("b"), true);
    open_new_tab(window_panes(ui), ctx, at("c"), false);  // A B C with B active
    ASSERT_EQ(strip(), (std::vector<std::string>{"a", "b*", "c"}));
    store::new_tab_position.set(c.right_of_current);
    open_new_tab(window_panes(ui), ctx, at("x"), c.activate);
    // Put back at once, so the setting does not carry over into the next round's setup.
    store::new_tab_position.set(false);
    EXPECT_EQ(strip(), c.strip);
    // B is active at index 1, so right of it is 2, and the end of a three-tab strip is 3.
    const Tab& x = pane().tabs[c.right_of_current ? 2 : 3];
    EXPECT_EQ(x.opened_in_background, !c.activate);
    // The new tab is the one to reveal even when it opens in the background and B stays active.
    EXPECT_EQ(pane().reveal_tab, c.right_of_current ? 2U : 3U);
  }
}

// The start page is replaced rather than kept beside the new tab. Although activate is false, the
// new tab is the only one left, so it must be active and must not count as opened in the
// background. The open history drop-down closes too.
TEST_F(OpenTabsTest, ALoneStartPageGivesWayToTheNewTab) {
  ui = new_ui_state(ctx, fs::welcome_location(), [] {}, 800.0F);
  pane().history_open = true;
  open_new_tab(window_panes(ui), ctx, at("x"), false);
  EXPECT_EQ(strip(), (std::vector<std::string>{"x*"}));
  EXPECT_FALSE(pane().tabs[0].opened_in_background);
  EXPECT_FALSE(pane().history_open);
}

// Each tab is opened activated and so becomes the current tab for the next step. The size sort set
// on the first tab therefore reaches the third by way of the second.
TEST_F(OpenTabsTest, ANewTabTakesItsViewFromTheCurrentTabBySetting) {
  Tab& current = active_tab(pane());
  current.view_mode = fs::ViewMode::Gallery;
  current.sort_key = fs::SortKey::Size;
  current.sort_ascending = false;

  open_new_tab(window_panes(ui), ctx, at("b"), true);  // new_tab_view 0: the whole view
  EXPECT_EQ(active_tab(pane()).view_mode, fs::ViewMode::Gallery);
  EXPECT_EQ(active_tab(pane()).sort_key, fs::SortKey::Size);

  store::new_tab_view.set(2);  // icons at the new-tab size level, the sort kept
  store::new_tab_icon_level.set(3);
  open_new_tab(window_panes(ui), ctx, at("c"), true);
  const Tab& icons = active_tab(pane());
  EXPECT_EQ(icons.view_mode, fs::ViewMode::Icons);
  EXPECT_EQ(icons.icon_level, 3U);
  EXPECT_EQ(icons.sort_key, fs::SortKey::Size);
  EXPECT_FALSE(icons.sort_ascending);
  // current_view must agree with the tab's own view fields, so the setting has to reach both.
  EXPECT_EQ(icons.current_view.view_mode, fs::ViewMode::Icons);

  // Value 1 starts from the details view at level 0, although the current tab shows icons at level
  // 3.
  store::new_tab_view.set(1);
  open_new_tab(window_panes(ui), ctx, at("x"), true);
  EXPECT_EQ(active_tab(pane()).view_mode, fs::ViewMode::Details);
  EXPECT_EQ(active_tab(pane()).icon_level, 0U);
}

// The folder's stored view is set against the new-tab setting. That setting is 2, which would give
// icons, so seeing Details with the size sort proves that the stored view won.
TEST_F(OpenTabsTest, AFolderThatKeepsItsOwnViewShowsItInANewTab) {
  store::view_ownership.set(3);
  // Remembered views outlive a window, so they are cleared before the test, and again at its end
  // to keep y's view out of later tests.
  store::reset_folder_views_for_tests();
  fs::FolderView by_size;
  by_size.sort_key = fs::SortKey::Size;
  by_size.sort_ascending = false;
  fs::store_folder_view(at("y"), by_size);
  store::new_tab_view.set(2);

  open_new_tab(window_panes(ui), ctx, at("y"), true);
  EXPECT_EQ(active_tab(pane()).view_mode, fs::ViewMode::Details);
  EXPECT_EQ(active_tab(pane()).sort_key, fs::SortKey::Size);
  EXPECT_FALSE(active_tab(pane()).sort_ascending);
  EXPECT_EQ(active_tab(pane()).current_view, by_size);

  // Nothing remembered: the new-tab setting decides.
  open_new_tab(window_panes(ui), ctx, at("z"), true);
  EXPECT_EQ(active_tab(pane()).view_mode, fs::ViewMode::Icons);
  store::reset_folder_views_for_tests();
}

// The paths go to pane 2 while pane 1 has the focus, which separates the target pane from the
// focused one.
TEST_F(OpenTabsTest, PathsOpenInTheGivenPaneAndTheFocusFollowsTheSetting) {
  split_window();
  EXPECT_TRUE(open_paths_in_pane(window_panes(ui), ctx, 2, {at("x"), at("y"), at("z")}));
  EXPECT_EQ(strip(2), (std::vector<std::string>{"a*", "x", "y", "z"}));
  EXPECT_EQ(ui.focused_pane_id, 1U);
  // Starts at 1 because tab 0 is the one the pane had before the call.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(pane(2).tabs[i].opened_in_background);

  // With this setting the last path of the batch becomes active, not the first, and the focus
  // moves to the pane that received the tabs.
  store::focus_new_tab_on_open.set(true);
  EXPECT_TRUE(open_paths_in_pane(window_panes(ui), ctx, 2, {at("b"), at("c")}));
  EXPECT_EQ(strip(2), (std::vector<std::string>{"a", "x", "y", "z", "b", "c*"}));
  EXPECT_EQ(ui.focused_pane_id, 2U);
  EXPECT_FALSE(pane(2).tabs[5].opened_in_background);

  // An empty list and an unknown pane both return false and add nothing: 1 + 3 + 2 tabs make the 6
  // checked below.
  EXPECT_FALSE(open_paths_in_pane(window_panes(ui), ctx, 2, {}));
  EXPECT_FALSE(open_paths_in_pane(window_panes(ui), ctx, 77, {at("x")}));
  EXPECT_EQ(pane(2).tabs.size(), 6U);
}

// Entering a folder in place reuses the tab. A second request for the folder already shown returns
// false and adds no history entry, so going back takes no extra step.
TEST_F(OpenTabsTest, OpeningInPlaceEntersTheFolderOnce) {
  EXPECT_TRUE(open_path_in_pane(window_panes(ui), ctx, 1, at("b"), TabOpenMode::InPlace));
  EXPECT_EQ(strip(), (std::vector<std::string>{"b*"}));
  const std::size_t history = active_tab(pane()).history.size();
  EXPECT_FALSE(open_path_in_pane(window_panes(ui), ctx, 1, at("b"), TabOpenMode::InPlace));
  EXPECT_EQ(active_tab(pane()).history.size(), history);
  EXPECT_FALSE(open_path_in_pane(window_panes(ui), ctx, 9, at("c"), TabOpenMode::InPlace));

  // A preview tab cannot be turned into a folder tab in place, so the call returns false.
  pane().tabs[0] = ui::new_preview_tab(ctx, {});
  EXPECT_FALSE(open_path_in_pane(window_panes(ui), ctx, 1, at("c"), TabOpenMode::InPlace));
}

// A sidebar section tab is not navigated itself. The location replaces the active tab of another
// pane that shows a folder, and the focus follows it there.
TEST_F(OpenTabsTest, ASidebarSectionHandsTheLocationToAFolderPane) {
  split_window();
  pane(1).tabs[0] = ui::new_sidebar_section_tab(ctx, 2);
  EXPECT_TRUE(open_path_in_pane(window_panes(ui), ctx, 1, at("x"), TabOpenMode::InPlace));
  EXPECT_EQ(strip(2), (std::vector<std::string>{"x*"}));
  EXPECT_EQ(ui.focused_pane_id, 2U);

  // With no other folder pane, the section's own pane gets a new tab.
  pane(2).tabs[0] = ui::new_sidebar_section_tab(ctx, 3);
  // The focus is on pane 2 after the step above, so ending on 1 shows that it moved again. The
  // section tab stays, which is why the pane then has two tabs.
  EXPECT_TRUE(open_path_in_pane(window_panes(ui), ctx, 1, at("y"), TabOpenMode::InPlace));
  EXPECT_EQ(pane(1).tabs.size(), 2U);
  EXPECT_EQ(active_tab(pane(1)).location, at("y"));
  EXPECT_EQ(ui.focused_pane_id, 1U);
}

// Both background and in-place opens of folders are recorded, while the preview and the location
// inside an archive leave no entry.
TEST_F(OpenTabsTest, VisitsAreRecordedExceptInArchivesThePreviewAndThePicker) {
  open_path_in_pane(window_panes(ui), ctx, 1, at("b"), TabOpenMode::Background);
  open_path_in_pane(window_panes(ui), ctx, 1, at("c"), TabOpenMode::InPlace);
  open_path_in_pane(window_panes(ui), ctx, 1, fs::preview_location(), TabOpenMode::Background);
  open_path_in_pane(window_panes(ui), ctx, 1, *fs::archive_location(at("a/f"), ""), TabOpenMode::Background);
  go_back_in_focused_pane(window_panes(ui), ctx);  // back to a
  std::vector<std::string> recorded = recent_paths();
  // Sorted because only the set of recorded folders matters here, not their order.
  std::ranges::sort(recorded);
  EXPECT_EQ(recorded, (std::vector<std::string>{at("a"), at("b"), at("c")}));

  // The picker's pane lives outside the split tree, yet its id 99 is accepted as a target.
  // Visiting x there must leave the count of recent folders at 3, and the trash is refused as a
  // location.
  ui.picker = PickerPane{.pane = new_pane(99, ui::file_tab_from_session(ctx, at("a")), 400.0F), .view_rect = {}};
  EXPECT_TRUE(open_path_in_pane(window_panes(ui), ctx, 99, at("x"), TabOpenMode::InPlace));
  EXPECT_EQ(active_tab(ui.picker->pane).location, at("x"));
  EXPECT_FALSE(open_path_in_pane(window_panes(ui), ctx, 99, fs::trash_location(), TabOpenMode::InPlace));
  EXPECT_EQ(recent_paths().size(), 3U);
}

TEST_F(OpenTabsTest, SelectedFoldersOpenInViewOrderAndFilesAreSkipped) {
  dir.mkdir("a/sub2");
  // sub2 was made after the window listed a, so the tab must list again before the new folder can
  // take its place in the view.
  ui::restart_listing(active_tab(pane()), ctx);
  Tab& tab = active_tab(pane());
  tab.selection = {at("a/sub2"), at("a/f"), at("a/sub")};
  EXPECT_TRUE(open_selected_folders(window_panes(ui), ctx));
  EXPECT_EQ(strip(), (std::vector<std::string>{"a*", "a/sub", "a/sub2"}));

  // With only a file selected there is nothing to open, and the call says so by returning false.
  active_tab(pane()).selection = {at("a/f")};
  EXPECT_FALSE(open_selected_folders(window_panes(ui), ctx));
}

// With two tabs and the second active, stepping forward wraps to 0 and stepping back wraps to 1.
TEST_F(OpenTabsTest, TabStepsWrapAndCloseTheHistoryDropDown) {
  open_new_tab(window_panes(ui), ctx, at("b"), true);
  pane().history_open = true;
  next_tab(window_panes(ui));
  EXPECT_EQ(pane().active, 0U);
  EXPECT_FALSE(pane().history_open);
  prev_tab(window_panes(ui));
  EXPECT_EQ(pane().active, 1U);

  // A press left over from the old strip must not survive the reset, as the tabs it referred to
  // are gone.
  pane().tab_strip_press = 5;
  reset_pane_tabs(window_panes(ui), 1, ctx);
  EXPECT_TRUE(is_welcome_only(pane().tabs));
  EXPECT_EQ(pane().active, 0U);
  EXPECT_EQ(pane().tab_strip_press, 0U);
  reset_pane_tabs(window_panes(ui), 42, ctx);  // no such pane
}

}  // namespace
}  // namespace quorin::ui
