/*
 * Exercises the columns view of a tab, where column_paths, column_cursors and column_rows run side
 * by side with one element per open folder. Opening an item cuts the columns to its right, adds
 * one if it is a folder, and may return a request for a listing. Sorting, filter and folding are
 * plain fields, so a rebuild must follow a change before the lists show it. Most tests start from
 * the small tree made by tree_tab() and check the columns, the cursor, running loads or the
 * breadcrumb trail.
 */
#include "fs/tabs/column_view.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/cursor_reveal.h"
#include "fs/locations/breadcrumbs.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/selection.h"
#include "fs/tabs/tab_title.h"
#include "fs/tabs/view_mode_switch.h"
#include "fs/rows/view_rows.h"

namespace quorin::fs {
namespace {

// The name is what follows the last slash: in "/r/b.txt" that slash is at 2, so the name starts at
// 3. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
DirEntry entry(const std::string& path, bool folder) {
  DirEntry e;
  e.path = path;
  e.name = path.substr(path.rfind('/') + 1);
  e.is_folder = folder;
  return e;
}

// /r holds folders a, c and file b.txt; /r/a holds folder x and file y.txt
// (loaded); /r/c is not loaded; /r/a/x holds z.txt (loaded).
FileTab tree_tab() {
  FileTab tab = build_file_tab(TabContext{}, "/r",
                               {entry("/r/c", true), entry("/r/b.txt", false), entry("/r/a", true)});
  const auto add = [&](const std::string& folder, std::vector<DirEntry> kids) {
    auto& list = tab.children[folder];
    for (DirEntry& kid : kids) {
      // Children are stored as indexes into tab.entries, so the index is taken just before the
      // entry is appended.
      list.push_back(tab.entries.size());
      // Has to come before the move below, which may empty kid.name. The two vectors grow in step,
      // so one index fits both.
      tab.sort_names.push_back(kid.name);
      tab.entries.push_back(std::move(kid));
    }
  };
  add("/r/a", {entry("/r/a/y.txt", false), entry("/r/a/x", true)});
  add("/r/a/x", {entry("/r/a/x/z.txt", false)});
  tab.sort_key = SortKey::Name;
  tab.placement = FolderPlacement::FoldersFirst;
  tab.view_mode = ViewMode::Columns;
  // The stack comes first because the lists are built for the folders in it. With no cursor set,
  // it holds just "/r". The sort fields are set earlier so that the lists use them.
  sync_column_stack(tab);
  rebuild_column_lists(tab);
  return tab;
}

std::vector<std::string> names(const FileTab& tab, std::size_t column) {
  std::vector<std::string> out;
  // column_entries yields indexes into tab.entries, already in display order.
  for (const std::uint32_t e : column_entries(tab, column)) out.push_back(tab.entries[e].name);
  return out;
}

TEST(ColumnView, ColumnsListTheirFolderSortedAndFilteredLikeTheTab) {
  FileTab tab = tree_tab();
  ASSERT_EQ(tab.column_paths, std::vector<Location>{"/r"});
  EXPECT_EQ(names(tab, 0), (std::vector<std::string>{"a", "c", "b.txt"}));  // folders first

  ASSERT_FALSE(open_in_column(tab, 0, "/r/a", true));  // loaded: no listing wanted
  EXPECT_EQ(names(tab, 1), (std::vector<std::string>{"x", "y.txt"}));

  // Setting the field changes no list by itself; the rebuild applies it. Folders stay listed in
  // both columns.
  tab.show_files = false;
  rebuild_column_lists(tab);
  EXPECT_EQ(names(tab, 0), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(names(tab, 1), (std::vector<std::string>{"x"}));

  // A column that does not exist gives an empty list, not an error.
  EXPECT_TRUE(column_entries(tab, 5).empty());
}

// The location's column lists the same whether the rows' rebuild hands it
// the order it sorted or the column sorts for itself: every sort, grouping
// and folder placement, with a sub-folder expanded in the rows and open in
// the next column.
TEST(ColumnView, TheLocationsColumnTakesTheRowsOrderAsItsOwn) {
  FileTab tab = tree_tab();
  // The six entries get sizes 0, 3, 2, 1, 0, 3, so ordering by size differs from the order in
  // which they were added.
  for (std::size_t i = 0; i < tab.entries.size(); ++i) tab.entries[i].size = (i * 7) % 4;
  tab.expanded.insert("/r/a");
  // Set by hand instead of through open_in_column, so the cursors need the same length as the
  // paths.
  tab.column_paths = {"/r", "/r/a"};
  tab.column_cursors = {std::nullopt, std::nullopt};
  for (const SortKey key : {SortKey::Name, SortKey::Size, SortKey::Type}) {
    for (const GroupBy group : {GroupBy::None, GroupBy::Type}) {
      for (const FolderPlacement placement : {FolderPlacement::FoldersFirst, FolderPlacement::Mixed}) {
        for (const bool ascending : {true, false}) {
          tab.sort_key = key;
          tab.group_by = group;
          tab.placement = placement;
          tab.sort_ascending = ascending;
          // Fills the column lists along with the rows, using the order sorted for the rows.
          rebuild_view(tab);
          // Copies, because rebuild_column_lists below writes the same two fields again.
          const auto rows = tab.column_rows;
          const auto groups = tab.column_group_lists;
          rebuild_column_lists(tab);
          EXPECT_EQ(rows, tab.column_rows) << static_cast<int>(key) << " " << static_cast<int>(group) << " "
                                           << static_cast<int>(placement) << " " << ascending;
          EXPECT_EQ(groups, tab.column_group_lists);
        }
      }
    }
  }
}

TEST(ColumnView, OpeningCutsTheColumnsToTheRightAndCancelsTheirLoads) {
  FileTab tab = tree_tab();
  ASSERT_FALSE(open_in_column(tab, 0, "/r/a", true));
  ASSERT_FALSE(open_in_column(tab, 1, "/r/a/x", true));
  ASSERT_EQ(tab.column_paths.size(), 3u);
  // A load still running for column 2's folder.
  base::CancelToken running;
  // The map gets a copy of the token. Checking `running` later works because copies share their
  // cancelled state.
  tab.child_loads_in_flight.emplace("/r/a/x", running);

  // A file opens no column, so the stack shrinks from three to one. Paths, cursors and rows must
  // shrink together, and the load for the removed folder is both cancelled and taken out of the
  // map.
  EXPECT_FALSE(open_in_column(tab, 0, "/r/b.txt", false));
  EXPECT_EQ(tab.column_paths, std::vector<Location>{"/r"});
  EXPECT_EQ(tab.column_cursors.size(), 1u);
  EXPECT_EQ(tab.column_rows.size(), 1u);
  EXPECT_TRUE(running.cancelled());
  EXPECT_FALSE(tab.child_loads_in_flight.contains("/r/a/x"));
  EXPECT_EQ(tab.cursor, "/r/b.txt");
  EXPECT_EQ(last_column_selection(tab), 1u);  // b.txt is a file

  // Past the last column nothing happens.
  EXPECT_FALSE(open_in_column(tab, 3, "/r/a", true));
  EXPECT_EQ(tab.column_paths.size(), 1u);
}

TEST(ColumnView, AFolderNotLoadedAsksForOneListing) {
  FileTab tab = tree_tab();
  // "/r/c" has no list in tab.children, so a request comes back, and its column opens at once
  // without rows.
  const auto request = open_in_column(tab, 0, "/r/c", true);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->path, "/r/c");
  ASSERT_TRUE(tab.child_loads_in_flight.contains("/r/c"));
  // Request and map share one token, so cancelling through the map also reaches the listing that
  // was asked for.
  EXPECT_TRUE(tab.child_loads_in_flight.at("/r/c").same_as(request->cancel));
  EXPECT_TRUE(column_entries(tab, 1).empty());  // nothing until the listing lands

  // Opening it again while it loads: the column is replaced, the running
  // listing kept and no second one asked for.
  EXPECT_FALSE(open_in_column(tab, 0, "/r/c", true));
  EXPECT_FALSE(request->cancel.cancelled());
  EXPECT_EQ(tab.column_paths.size(), 2u);
  EXPECT_FALSE(last_column_selection(tab));  // no cursor in the last column
}

TEST(ColumnView, ActiveColumnAndItsCursor) {
  FileTab tab = tree_tab();
  ASSERT_FALSE(open_in_column(tab, 0, "/r/a", true));
  ASSERT_FALSE(open_in_column(tab, 1, "/r/a/x", true));
  // Beyond the last of the three columns, so the active column is taken as 2 instead of failing.
  tab.active_column_index = 5;
  EXPECT_EQ(active_column(tab), 2u);
  // Column 2 lists z.txt but highlights nothing yet.
  EXPECT_EQ(active_column_cursor(tab), (ColumnCursor{.found = false, .row = 0, .column = 2, .row_count = 1}));
  tab.active_column_index = 1;
  // Opening /r/a/x from column 1 left that column's cursor on it. Folders come first, so x is row
  // 0 of 2.
  EXPECT_EQ(active_column_cursor(tab), (ColumnCursor{.found = true, .row = 0, .column = 1, .row_count = 2}));
  EXPECT_EQ(active_column_items(tab), (std::vector<std::string>{"/r/a/x", "/r/a/y.txt"}));

  // A default tab has no columns, so there is no active one either; callers have to handle the
  // empty result.
  FileTab empty;
  EXPECT_FALSE(active_column(empty));
  EXPECT_FALSE(active_column_cursor(empty));
}

TEST(ColumnView, SelectingARowPastTheEndTakesTheLast) {
  FileTab tab = tree_tab();
  // Column 0 shows a, c and b.txt, so 99 is brought down to row 2. The change recorded carries
  // that corrected row, not the one passed in.
  EXPECT_FALSE(select_column_row(tab, 0, 99));
  EXPECT_EQ(tab.cursor, "/r/b.txt");  // last row of column 0
  EXPECT_EQ(tab.column_paths.size(), 1u);
  EXPECT_EQ(tab.changes.back().kind, TabChange::Kind::ColumnRowOpened) << "for the column to scroll to it";
  EXPECT_EQ(tab.changes.back().row, 2u);

  EXPECT_FALSE(select_column_row(tab, 0, 0));  // "a": a loaded folder opens
  EXPECT_EQ(tab.column_paths.size(), 2u);

  FileTab none = tree_tab();
  // Here the column itself is missing; unlike the row, it is not moved to the nearest one.
  EXPECT_FALSE(select_column_row(none, 3, 0));
}

TEST(ColumnView, GoingUpThenSwitchingToColumnsRestoresTheDeeperFolders) {
  FileTab tab = tree_tab();
  tab.view_mode = ViewMode::Details;
  // Cleared so that the sync has to build the stack from the breadcrumb trail, which still reaches
  // down to /r/a/x although the tab's folder is /r.
  tab.column_paths.clear();
  tab.breadcrumb_base = "/r/a/x";
  tab.breadcrumb_parts = {"/", "/r", "/r/a", "/r/a/x"};
  // This is the next folder on the trail below /r, which is the condition for restoring the deeper
  // columns.
  tab.cursor = "/r/a";
  tab.view_mode = ViewMode::Columns;
  sync_column_stack(tab);
  EXPECT_EQ(tab.column_paths, (std::vector<Location>{"/r", "/r/a", "/r/a/x"}));
  // Each restored column has its cursor on the folder opened to its right, so the last one has
  // none. The active column becomes 1, the last with a cursor, and the tab's cursor follows it to
  // /r/a/x.
  EXPECT_EQ(tab.column_cursors[0], "/r/a");
  EXPECT_EQ(tab.column_cursors[1], "/r/a/x");
  EXPECT_FALSE(tab.column_cursors[2]);
  EXPECT_EQ(tab.active_column_index, 1u);
  EXPECT_EQ(tab.cursor, "/r/a/x");
  EXPECT_EQ(names(tab, 2), std::vector<std::string>{"z.txt"});

  // A cursor elsewhere does not restore the chain: the folder under it opens.
  FileTab other = tree_tab();
  other.column_paths.clear();
  other.breadcrumb_base = "/r/a/x";
  other.breadcrumb_parts = {"/", "/r", "/r/a", "/r/a/x"};
  other.cursor = "/r/b.txt";
  sync_column_stack(other);
  EXPECT_EQ(other.column_paths, std::vector<Location>{"/r"});
  EXPECT_EQ(other.column_cursors[0], "/r/b.txt");
}

TEST(ColumnView, SyncOpensOnlyALoadedFolderUnderTheCursor) {
  struct Case {
    const char* cursor;
    std::size_t columns;
  };
  // /r/a is loaded and gets a second column. /r/c is a folder without a listing, and the sync
  // neither opens it nor starts a load for it.
  for (const Case c : {Case{"/r/a", 2}, Case{"/r/c", 1}, Case{"/r/b.txt", 1}}) {
    FileTab tab = tree_tab();
    tab.column_paths.clear();
    tab.cursor = c.cursor;
    sync_column_stack(tab);
    EXPECT_EQ(tab.column_paths.size(), c.columns) << c.cursor;
    EXPECT_TRUE(tab.child_loads_in_flight.empty()) << c.cursor;
  }
}

TEST(ColumnView, AFoldedGroupKeepsItsHeaderButNoRowsUnlessHeldOpenThere) {
  FileTab tab = tree_tab();
  tab.group_by = GroupBy::Type;
  ASSERT_FALSE(open_in_column(tab, 0, "/r/a", true));
  ASSERT_EQ(column_groups(tab, 1).size(), 2u);  // folders, then the files
  const GroupKey folders = column_groups(tab, 1)[0].key;
  // Folds are stored by folder path and then by group key, so a group of the same kind in another
  // column stays open.
  tab.folded_groups["/r/a"].insert(folders);
  rebuild_column_lists(tab);
  EXPECT_TRUE(column_groups(tab, 1)[0].folded);
  EXPECT_EQ(names(tab, 1), std::vector<std::string>{"y.txt"});
  EXPECT_EQ(names(tab, 0).size(), 3u);  // the fold belongs to /r/a only

  // Overrides the fold for this one folder and group. The key is still in folded_groups, so the
  // group is shown open without the fold being undone here.
  tab.group_held_open = GroupRef{.folder = "/r/a", .key = folders};
  rebuild_column_lists(tab);
  EXPECT_FALSE(column_groups(tab, 1)[0].folded);
  EXPECT_EQ(names(tab, 1), (std::vector<std::string>{"x", "y.txt"}));
}

TEST(ColumnView, ViewOrderIsTheActiveColumnsOrder) {
  FileTab tab = tree_tab();
  EXPECT_EQ(items_in_view_order(tab), (std::vector<std::string>{"/r/a", "/r/c", "/r/b.txt"}));
  // Opening a folder leaves the column it was opened from active, so the order below is still that
  // of column 0.
  ASSERT_FALSE(open_in_column(tab, 0, "/r/a", true));
  EXPECT_EQ(items_in_view_order(tab), (std::vector<std::string>{"/r/a", "/r/c", "/r/b.txt"}));
  tab.active_column_index = 1;
  EXPECT_EQ(items_in_view_order(tab), (std::vector<std::string>{"/r/a/x", "/r/a/y.txt"}));
}

TEST(ColumnView, FolderOfAColumnFallsBackToTheLocation) {
  FileTab tab = tree_tab();
  ASSERT_FALSE(open_in_column(tab, 0, "/r/a", true));
  EXPECT_EQ(column_folder_of(tab, true, 0), "/r");  // the folder was opened from column 0
  tab.active_column_index = 1;
  // With true the active column decides and the index 0 is not used; with false the index decides,
  // and 7 is past the end, so the tab's location is returned.
  EXPECT_EQ(column_folder_of(tab, true, 0), "/r/a");
  EXPECT_EQ(column_folder_of(tab, false, 0), "/r");
  EXPECT_EQ(column_folder_of(tab, false, 7), "/r");
  // The column paths are still there, but outside the columns view they no longer count.
  tab.view_mode = ViewMode::Details;
  EXPECT_EQ(column_folder_of(tab, true, 0), "/r");
}

}  // namespace
}  // namespace quorin::fs

namespace quorin::fs {
namespace {

TEST(ColumnBreadcrumb, TheTrailFollowsTheActiveColumnBelowTheTabsFolder) {
  FileTab tab = tree_tab();
  // Copied before the sync overwrites it, to compare with once the first column is active again.
  const std::vector<Location> own = tab.breadcrumb_parts;
  tab.column_paths = {"/r", "/r/a", "/r/a/x"};
  tab.active_column_index = 2;
  // The result tells whether the trail changed, so a second call with the same active column
  // returns false.
  ASSERT_TRUE(sync_column_breadcrumb(tab));
  EXPECT_EQ(tab.breadcrumb_parts, breadcrumb_parts_for("/r/a/x"));
  EXPECT_EQ(tab.breadcrumb_base, "/r/a/x");
  EXPECT_EQ(tab.breadcrumb_shown, tab.breadcrumb_parts.size());
  EXPECT_FALSE(sync_column_breadcrumb(tab));  // already there

  // Back in the first column the trail ends at the tab's folder again.
  tab.active_column_index = 0;
  ASSERT_TRUE(sync_column_breadcrumb(tab));
  EXPECT_EQ(tab.breadcrumb_parts, own);

  // Only the columns view follows its columns.
  tab.view_mode = ViewMode::Details;
  // In the columns view this index would move the trail down to /r/a/x again, so the false below
  // comes from the view mode.
  tab.active_column_index = 2;
  EXPECT_FALSE(sync_column_breadcrumb(tab));
}

}  // namespace
}  // namespace quorin::fs
