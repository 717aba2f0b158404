#include "ui/views/columns/column_stack_steps.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/column_view.h"
#include "ui/views/file_view/column_layout.h"
#include "ui/views/file_view/group_fold.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {
namespace {

constexpr float kEnd = std::numeric_limits<float>::max();

fs::DirEntry entry(const std::string& path, bool folder) {
  fs::DirEntry e;
  e.path = path;
  e.name = path.substr(path.rfind('/') + 1);
  e.is_folder = folder;
  return e;
}

// /r holds folders a, c and file b.txt; /r/a holds folder x and file y.txt
// (loaded); /r/a/x holds z.txt (loaded). In the columns view.
Tab tree_tab() {
  Tab tab = build_file_tab(TabContext{}, "/r", {entry("/r/c", true), entry("/r/b.txt", false), entry("/r/a", true)});
  const auto add = [&](const std::string& folder, std::vector<fs::DirEntry> kids) {
    auto& list = tab.children[folder];
    for (fs::DirEntry& kid : kids) {
      list.push_back(tab.entries.size());
      tab.sort_names.push_back(kid.name);
      tab.entries.push_back(std::move(kid));
    }
  };
  add("/r/a", {entry("/r/a/y.txt", false), entry("/r/a/x", true)});
  add("/r/a/x", {entry("/r/a/x/z.txt", false)});
  switch_view_mode(tab, fs::ViewMode::Columns);
  fs::rebuild_column_lists(tab);
  return tab;
}

// Each column keeps its scroll offset and width while it stays; a column
// opened or a stack built anew starts at the top with the width nobody
// chose; opening scrolls the columns on to the last one.
TEST(ColumnStackSteps, TheColumnsOffsetsAndWidthsFollowTheStack) {
  Tab tab = tree_tab();
  ASSERT_FALSE(open_in_column(tab, 0, "/r/a", true));
  ASSERT_FALSE(open_in_column(tab, 1, "/r/a/x", true));
  EXPECT_EQ(tab.column_scrolls, (std::vector<float>{0.0F, 0.0F, 0.0F}));
  ASSERT_EQ(tab.column_widths.size(), 3u);
  EXPECT_EQ(tab.column_widths[2].width, kNewColumnWidth);
  EXPECT_EQ(tab.columns_scroll_x, kEnd);

  tab.column_scrolls = {5.0F, 6.0F, 7.0F};
  tab.column_widths[1].width = 300.0F;
  tab.columns_scroll_x = 0.0F;
  ASSERT_FALSE(open_in_column(tab, 1, "/r/a/y.txt", false));
  EXPECT_EQ(tab.column_scrolls, (std::vector<float>{5.0F, 6.0F}));
  ASSERT_EQ(tab.column_widths.size(), 2u);
  EXPECT_EQ(tab.column_widths[1].width, 300.0F);
  EXPECT_EQ(tab.columns_scroll_x, kEnd);

  // Reopening the folder of the closed column opens a new column.
  ASSERT_FALSE(open_in_column(tab, 0, "/r/a", true));
  EXPECT_EQ(tab.column_scrolls, (std::vector<float>{5.0F, 0.0F}));
  EXPECT_EQ(tab.column_widths[1].width, kNewColumnWidth);
}

TEST(ColumnStackSteps, SelectingARowScrollsItsColumnUpToItButNeverDown) {
  Tab tab = tree_tab();
  tab.column_scrolls[0] = 0.0F;
  EXPECT_FALSE(select_column_row(tab, 0, 99));
  EXPECT_EQ(tab.cursor, "/r/b.txt");
  EXPECT_EQ(tab.column_scrolls[0], 0.0F);  // the row is below: no scroll

  tab.column_scrolls[0] = 1000.0F;
  EXPECT_FALSE(select_column_row(tab, 0, 0));  // "a": a loaded folder opens
  EXPECT_EQ(tab.column_paths.size(), 2u);
  EXPECT_EQ(tab.column_scrolls[0], 0.0F);  // scrolled up to the first row
}

TEST(ColumnStackSteps, RestoringTheDeeperFoldersScrollsToTheLastColumn) {
  Tab tab = tree_tab();
  switch_view_mode(tab, fs::ViewMode::Details);
  tab.column_paths.clear();
  tab.breadcrumb_base = "/r/a/x";
  tab.breadcrumb_parts = {"/", "/r", "/r/a", "/r/a/x"};
  tab.cursor = "/r/a";
  tab.zoom = 3.0F;
  switch_view_mode(tab, fs::ViewMode::Columns);
  EXPECT_EQ(tab.column_paths.size(), 3u);
  EXPECT_EQ(tab.column_scrolls, (std::vector<float>{0.0F, 0.0F, 0.0F}));
  EXPECT_EQ(tab.columns_scroll_x, kEnd);
  EXPECT_EQ(tab.zoom, 1.0F);
}

TEST(ColumnStackSteps, AFoldPlaysOnlyInItsColumn) {
  Tab tab = tree_tab();
  tab.group_by = fs::GroupBy::Type;
  ASSERT_FALSE(open_in_column(tab, 0, "/r/a", true));
  const fs::GroupKey folders = fs::column_groups(tab, 1)[0].key;
  play_group_fold(tab, GroupFoldAnimation{.folder = "/r/a", .key = folders, .progress = 0.5F, .target = 0.0F});
  fs::rebuild_column_lists(tab);
  EXPECT_TRUE(column_list_layout(tab, 1).collapse.active);
  EXPECT_FALSE(column_list_layout(tab, 0).collapse.active);
}

TEST(ColumnStackSteps, TheTrailsLabelsAndScrollFollowTheActiveColumn) {
  Tab tab = tree_tab();
  tab.column_paths = {"/r", "/r/a", "/r/a/x"};
  tab.active_column_index = 2;
  tab.breadcrumb_scroll = 30.0F;
  ASSERT_TRUE(sync_column_breadcrumb(tab, TabContext{}));
  ASSERT_EQ(tab.breadcrumb_labels.size(), tab.breadcrumb_parts.size());
  EXPECT_EQ(tab.breadcrumb_labels.back().text, "x");
  EXPECT_EQ(tab.breadcrumb_scroll, 0.0F);
}

}  // namespace
}  // namespace quorin::ui
