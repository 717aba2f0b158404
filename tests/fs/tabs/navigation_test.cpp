/*
 * Drives a tab through entering folders, going back and forward, and going up, and checks what
 * each step keeps or drops: history, cursor, breadcrumb trail, running loads and remembered views.
 * The fixture tests work on real folders, since entering one lists it again. The remaining tests
 * check parent locations, path prefixes and the window arithmetic of the history popup without
 * touching a temporary directory.
 */
#include "fs/tabs/navigation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fs/english_texts.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/folder_view_store.h"
#include "store/folder_views/folder_view_memory.h"
#include "fs/tabs/history_popup.h"
#include "store/settings/settings_table.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::EnglishTexts;

// Each test gets a fresh directory with the siblings a, b, c and d, each holding one file, and a
// deeper branch a/deep/er. The members are constructed before the constructor body runs, so the
// directory exists when the files are written.
class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    for (const char* name : {"a", "b", "c", "d"}) dir.write(std::string(name) + "/file.txt", "x");
    dir.mkdir("a/deep/er");
  }
  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }

  std::vector<Location> names(const FileTab& tab) const {
    std::vector<Location> out;
    // Cuts off the temporary directory and the slash after it, so each location in the history
    // must lie below that directory.
    for (const auto& l : tab.history) out.push_back(l.substr(dir.path().string().size() + 1));
    return out;
  }

  EnglishTexts english;
  quorin::testing::TempDir dir;
  TabContext ctx;
};

TEST_F(NavigationTest, EnteringAfterGoingBackDropsTheForwardHistory) {
  FileTab tab = file_tab_from_session(ctx, at("a"));
  enter_folder(tab, ctx, at("b"));
  enter_folder(tab, ctx, at("c"));
  ASSERT_TRUE(tab_go_back(tab, ctx));
  EXPECT_EQ(tab.location, at("b"));
  // The history is a, b, c with b current. Entering d cuts c off and appends, which gives a, b, d
  // with index 2 and leaves nothing to go forward to.
  enter_folder(tab, ctx, at("d"));
  EXPECT_EQ(names(tab), (std::vector<Location>{"a", "b", "d"}));
  EXPECT_EQ(tab.history_index, 2U);
  EXPECT_FALSE(tab_go_forward(tab, ctx));
}

TEST_F(NavigationTest, TheEndsOfTheHistoryAndTheSameFolderChangeNothing) {
  FileTab tab = file_tab_from_session(ctx, at("a"));
  const std::uint64_t generation = tab.load_generation;
  EXPECT_FALSE(tab_go_back(tab, ctx));
  enter_folder(tab, ctx, at("a"));
  EXPECT_EQ(tab.history.size(), 1U);
  EXPECT_EQ(tab.load_generation, generation) << "no reload";
}

TEST_F(NavigationTest, ANavigationStopsOldWorkAndTellsTheViewToStartOver) {
  FileTab tab = file_tab_from_session(ctx, at("a"));
  const base::CancelToken old_flag = tab.cancel_flag;
  const base::CancelToken child_load;
  // The map holds a copy of the token that shares its state with child_load, so a cancellation
  // through the tab can be seen here.
  tab.child_loads_in_flight.emplace(at("a/deep"), child_load);
  tab.filter_text = "zzz";
  tab.expanded.insert(at("a/deep"));
  tab.changes.clear();
  enter_folder(tab, ctx, at("b"));
  EXPECT_TRUE(old_flag.cancelled());
  EXPECT_TRUE(child_load.cancelled());
  // The tab has been given a new flag; with the old, cancelled one the new folder's work would
  // count as cancelled from the start.
  EXPECT_FALSE(tab.cancel_flag.cancelled());
  EXPECT_TRUE(tab.filter_text.empty());
  EXPECT_TRUE(tab.expanded.empty());
  EXPECT_TRUE(std::ranges::any_of(tab.changes, [](const TabChange& c) { return c.kind == TabChange::Kind::Navigated; }));
  ASSERT_EQ(tab.rows.size(), 1U);
  EXPECT_EQ(tab.entries[tab.rows[0].entry].name, "file.txt");
  EXPECT_EQ(tab.column_paths, std::vector<Location>{at("b")});
}

TEST_F(NavigationTest, CursorIsRememberedPerFolder) {
  FileTab tab = file_tab_from_session(ctx, at("a"));
  tab.cursor = at("a/file.txt");
  enter_folder(tab, ctx, at("b"));
  EXPECT_FALSE(tab.cursor);
  tab_go_back(tab, ctx);
  EXPECT_EQ(tab.cursor, at("a/file.txt"));
}

TEST_F(NavigationTest, GoingUpKeepsTheDeeperTrail) {
  FileTab tab = file_tab_from_session(ctx, at("a/deep/er"));
  const std::size_t deep_parts = tab.breadcrumb_parts.size();
  enter_folder(tab, ctx, at("a"));
  EXPECT_EQ(tab.breadcrumb_parts.size(), deep_parts);
  EXPECT_EQ(tab.breadcrumb_base, at("a/deep/er"));
  // The trail still ends in a/deep/er, so er is at deep_parts - 1, deep at - 2 and the current
  // folder a at - 3. Entering b leaves that branch and rebuilds the trail, two parts shorter.
  EXPECT_EQ(breadcrumb_index_of_current(tab), deep_parts - 3);
  enter_folder(tab, ctx, at("b"));
  EXPECT_EQ(tab.breadcrumb_base, at("b"));
  EXPECT_EQ(tab.breadcrumb_parts.size(), deep_parts - 2);
}

TEST_F(NavigationTest, RemembersViewsPerFolderWhileViewsBelongToFolders) {
  store::view_ownership.set(3);
  store::reset_folder_views_for_tests();
  FolderView sorted;
  sorted.sort_key = SortKey::Size;
  sorted.sort_ascending = false;
  store_folder_view(at("b"), sorted);
  FileTab tab = file_tab_from_session(ctx, at("a"));
  enter_folder(tab, ctx, at("b"));
  EXPECT_EQ(tab.sort_key, SortKey::Size);
  EXPECT_FALSE(tab.sort_ascending);
  EXPECT_EQ(tab.current_view, sorted);
  // The ownership setting and the stored views outlive the test, so both are reset to keep them
  // out of later tests.
  store::view_ownership.reset();
  store::reset_folder_views_for_tests();
}

TEST(Navigation, ParentLocations) {
  EnglishTexts english;
  const TabContext ctx;
  const auto parent_of = [&](std::string location) {
    FileTab tab = build_file_tab(ctx, location, {});
    return parent_location(tab);
  };
  EXPECT_EQ(parent_of("/usr/lib"), "/usr");
  EXPECT_EQ(parent_of("/usr"), "/");
  // Above the root comes the empty location, "This PC", which is the only one here without a
  // parent. A device's top folder leads there too.
  EXPECT_EQ(parent_of("/"), "");
  EXPECT_EQ(parent_of(""), std::nullopt);
  EXPECT_EQ(parent_of(device_location("phone", "DCIM/2024")), device_location("phone", "DCIM"));
  EXPECT_EQ(parent_of(device_location("phone", "")), "");
}

TEST(Navigation, PathPrefixesGoByWholeComponents) {
  EXPECT_TRUE(location_at_or_under("/a/b", "/a"));
  EXPECT_FALSE(location_at_or_under("/ab", "/a"));
  EXPECT_TRUE(location_at_or_under("/a", "/"));
  EXPECT_FALSE(location_at_or_under("/A/b", "/a")) << "paths compare exactly";
}

TEST(HistoryPopup, RowsDedupAndScrolling) {
  FileTab tab;
  tab.history = {"a", "b", "a", "c"};
  tab.history_index = 3;
  EXPECT_EQ(build_history_popup(tab, 0, false).rows, (std::vector<std::size_t>{0, 1, 2, 3}));
  // With duplicates dropped, the later visit stays: "a" is kept as index 2 and not 0. Rows hold
  // history indices, not texts.
  EXPECT_EQ(build_history_popup(tab, 0, true).rows, (std::vector<std::size_t>{1, 2, 3}));

  tab.history.clear();
  for (int i = 0; i < 20; ++i) tab.history.push_back(std::to_string(i));
  HistoryPopup popup = build_history_popup(tab, 100, false);
  EXPECT_EQ(popup.visible, 12U);
  // The requested 100 is held to 20 - 12 = 8, so that the last of the 12 visible rows shows the
  // last entry.
  EXPECT_EQ(popup.first, 8U);
  popup.first = 0;
  // Scrolls just far enough: for item 15 to be the last of 12 rows, the first must be 15 - 12 + 1
  // = 4. An item above the window becomes the first row instead, as item 1 does below.
  popup.first = history_popup_scroll_to(popup, 15);
  EXPECT_EQ(popup.first, 4U);
  EXPECT_EQ(visible_window_item(popup, 11), 15U);
  EXPECT_EQ(visible_window_item(popup, 12), std::nullopt);
  EXPECT_EQ(history_popup_row_of(popup, 15), 11U);
  EXPECT_EQ(history_popup_row_of(popup, 2), std::nullopt);
  EXPECT_EQ(history_popup_scroll_to(popup, 1), 1U);
}

}  // namespace
}  // namespace quorin::fs
