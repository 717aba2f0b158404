/*
 * Checks how selection, cursor and range anchor work on a tab whose folder "/f" exists only in
 * memory. All three hold paths, while the calls that move them mostly take row numbers, so the
 * tests translate between rows, entries and paths. Further tests cover which items an action
 * applies to, how much of a group is selected, and which paths outlast a new listing.
 */
#include "fs/tabs/selection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"

namespace quorin::fs {
namespace {

DirEntry entry_in_f(const std::string& name, bool folder = false) {
  DirEntry e;
  e.name = name;
  e.path = "/f/" + name;
  e.is_folder = folder;
  return e;
}

// A tab on "/f" with one row per name, in the order given.
FileTab tab_of(std::initializer_list<const char*> names) {
  std::vector<DirEntry> entries;
  for (const char* name : names) entries.push_back(entry_in_f(name));
  return build_file_tab(TabContext{}, "/f", std::move(entries));
}

std::string selected(const FileTab& tab) {
  std::string out;
  // Drops the leading "/f/" from each path, so a selection of /f/a and /f/b reads "ab". The paths
  // come out in the set's sorted order, not in the order of selecting.
  for (const auto& path : tab.selection) out += path.substr(3);
  return out;
}

// Entries a b c d; the rows show them sorted by name; "d" is filtered out.
FileTab tab_of_four() {
  FileTab tab =
      build_file_tab(TabContext{}, "/f", {entry_in_f("c"), entry_in_f("a"), entry_in_f("d"), entry_in_f("b")});
  // Only the row goes; "d" stays in the entries and can still be selected. The remaining rows a,
  // b, c are entries 1, 3 and 0.
  std::erase_if(tab.rows, [&](const ViewRow& r) { return tab.entries[r.entry].name == "d"; });
  return tab;
}

TEST(Selection, ActionTargetsAreViewOrderThenHiddenSelectionThenTheCursorAlone) {
  struct Case {
    std::vector<std::string> selected;
    std::optional<std::string> cursor;
    std::vector<std::string> targets;
  };
  const std::vector<Case> cases = {
      {{}, "/f/b", {"/f/b"}},
      {{}, std::nullopt, {}},
      {{"/f/c", "/f/a"}, std::nullopt, {"/f/a", "/f/c"}},
      {{"/f/c"}, "/f/a", {"/f/a", "/f/c"}},              // the cursor joins a selection
      {{"/f/d", "/f/b"}, std::nullopt, {"/f/b", "/f/d"}},  // a selected item no row shows comes last
      {{"/gone"}, "/f/zzz", {"/f/zzz"}},                  // no entry selected: the cursor alone
  };
  for (const Case& c : cases) {
    FileTab tab = tab_of_four();
    tab.selection = {c.selected.begin(), c.selected.end()};
    // The cursor is set directly and not through a move, so it can also name a path that has no
    // entry.
    tab.cursor = c.cursor;
    EXPECT_EQ(action_targets(tab), c.targets) << ::testing::PrintToString(c.selected);
  }
}

TEST(Selection, ExtendingWithoutAnchorOrFocusSelectsTheItemAlone) {
  FileTab tab = tab_of({"a", "b", "c"});
  EXPECT_TRUE(extend_range_to(tab, TabContext{}, 1));
  EXPECT_EQ(selected(tab), "b");
  // The item also becomes the anchor, from which a later extension can start. Row 3 is past the
  // three rows, so the call below reports false.
  EXPECT_EQ(tab.range_anchor, "/f/b");
  EXPECT_FALSE(extend_range_to(tab, TabContext{}, 3));
}

TEST(Selection, AFolderIsSelectedWithItsLoadedDescendants) {
  std::vector<DirEntry> entries = {entry_in_f("top", true), entry_in_f("x")};
  FileTab tab = build_file_tab(TabContext{}, "/f", std::move(entries));
  DirEntry child;
  child.path = "/f/top/child";
  DirEntry grandchild;
  grandchild.path = "/f/top/child/g";
  tab.entries.push_back(child);
  tab.entries.push_back(grandchild);
  // Children are found through this map by entry index: top leads to entry 2 and that one to entry
  // 3. Neither has a row, so selecting the folder must follow the map and not the rows.
  tab.children["/f/top"] = {2};
  tab.children["/f/top/child"] = {3};
  set_item_selected(tab, "/f/top", true);
  EXPECT_EQ(tab.selection.size(), 3U);
  // The folder itself is not counted, so two of the three selected paths remain.
  EXPECT_EQ(selected_descendant_count(tab, "/f/top"), 2U);
  set_item_selected(tab, "/f/top", false);
  EXPECT_TRUE(tab.selection.empty());
}

TEST(Selection, MoveCursorClampsToTheRows) {
  FileTab tab = tab_of({"a", "b", "c", "d"});
  move_cursor(tab, 3);  // no cursor: the first row
  EXPECT_EQ(tab.cursor, "/f/a");
  set_cursor_row(tab, 2);
  // Row 2 - 5 is held at row 0, and from there 0 + 5 is held at the last row, 3.
  move_cursor(tab, -5);
  EXPECT_EQ(tab.cursor, "/f/a");
  move_cursor(tab, 5);
  EXPECT_EQ(tab.cursor, "/f/d");
  set_cursor_row(tab, 9);  // out of range: nothing
  EXPECT_EQ(tab.cursor, "/f/d");
}

TEST(Selection, GroupStateLooksAtTheFirst2048Rows) {
  std::vector<DirEntry> entries;
  // Starting at 10000 gives all the numbers five digits, so sorting by name keeps them in numeric
  // order.
  for (int i = 0; i < 3000; ++i) entries.push_back(entry_in_f("n" + std::to_string(10000 + i)));
  FileTab tab = build_file_tab(TabContext{}, "/f", std::move(entries));
  tab.groups = {RowGroup{.key = GroupKey::other(), .first_row = 0, .row_count = 3000, .member_count = 3000}};
  EXPECT_EQ(group_selection_state(tab, 0), 0);
  for (std::size_t r = 0; r < 2048; ++r) tab.selection.insert(*entry_path_at_row(tab, r));
  // 0 means none selected, 1 some and 2 all. Rows 2048 to 2999 are unselected, yet the group
  // counts as wholly selected because the check ends before them.
  EXPECT_EQ(group_selection_state(tab, 0), 2);
  tab.selection.erase(*entry_path_at_row(tab, 5));
  EXPECT_EQ(group_selection_state(tab, 0), 1);
  EXPECT_EQ(group_selection_state(tab, 1), 0);  // past the end
}

// A column's group reads the column's own rows, not the tab's: with the
// column listing c | a b in two groups, selecting a makes the second group
// partly and then, with b, wholly selected; groups and columns past the
// end are never selected.
TEST(Selection, ColumnGroupStateReadsTheColumnsOwnRows) {
  FileTab tab = tab_of({"a", "b", "c"});
  tab.group_by = GroupBy::Extension;
  tab.column_paths = {"/f"};
  // The values are entry indices: c, then a and b. Taken from the tab's own rows, the first group
  // would be a and would count as selected.
  tab.column_rows = {{2, 0, 1}};
  tab.column_group_lists = {{RowGroup{.key = GroupKey::other(), .first_row = 0, .row_count = 1, .member_count = 1},
                             RowGroup{.key = GroupKey::other(), .first_row = 1, .row_count = 2, .member_count = 2}}};
  tab.selection = {"/f/a"};
  EXPECT_EQ(column_group_selection_state(tab, 0, 0), 0);
  EXPECT_EQ(column_group_selection_state(tab, 0, 1), 1);
  tab.selection.insert("/f/b");
  EXPECT_EQ(column_group_selection_state(tab, 0, 1), 2);
  EXPECT_EQ(column_group_selection_state(tab, 0, 2), 0);
  EXPECT_EQ(column_group_selection_state(tab, 1, 0), 0);
}

TEST(Selection, ClearingReportsWhetherThereWasSomethingToClear) {
  FileTab tab = tab_of({"a", "b"});
  tab.pending_reveal = std::make_unique<PendingReveal>();
  // Dropping a pending reveal doesn't count as clearing something, but a range anchor alone does,
  // as the second call shows.
  EXPECT_FALSE(clear_selection(tab, TabContext{}));
  EXPECT_FALSE(tab.pending_reveal);
  tab.range_anchor = "/f/a";
  EXPECT_TRUE(clear_selection(tab, TabContext{}));
  select_all_rows(tab, TabContext{});
  EXPECT_TRUE(all_rows_selected(tab));
}

TEST(Selection, CarryOverKeepsPresentPathsAndDefersUnloadedOnes) {
  FileTab tab = tab_of({"a"});
  tab.loaded_folders = {"/f"};
  const std::set<std::string, std::less<>> present = {"/f/a"};
  std::optional<std::string> deferred;
  EXPECT_EQ(carry_over_path(tab, "/f/a", present, deferred), "/f/a");
  // The parent "/f" is loaded, so a path missing from it is really gone and is dropped. The parent
  // "/f/sub" is not loaded, so that path may still turn up and is handed back through deferred.
  EXPECT_EQ(carry_over_path(tab, "/f/gone", present, deferred), std::nullopt);
  EXPECT_FALSE(deferred);
  EXPECT_EQ(carry_over_path(tab, "/f/sub/x", present, deferred), std::nullopt);
  EXPECT_EQ(deferred, "/f/sub/x");
  EXPECT_EQ(carry_over_path(tab, std::nullopt, present, deferred), std::nullopt);
}

}  // namespace
}  // namespace quorin::fs
