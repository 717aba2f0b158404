/*
 * Checks how a tab's entries become visible rows and group headers. The fixture builds a tab whose
 * entries, sort names and child lists refer to each other by index; each test then changes the
 * tab's state or a global setting and calls rebuild_view, which derives the rows, groups and
 * counts anew. Rows point back into the entries, so the tests compare names indented by depth
 * instead of raw indexes. Changes to the tab's view options show up in the rows only after the
 * next rebuild.
 */
#include "fs/rows/view_rows.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/tabs/file_tab_build.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {
namespace {

using quorin::testing::EnglishTexts;

DirEntry entry(const std::string& folder, std::string name, bool is_folder, std::uint64_t size = 1) {
  DirEntry e;
  e.path = folder + "/" + name;
  e.name = std::move(name);
  e.is_folder = is_folder;
  e.kind_text = is_folder ? "Folder" : "Text";
  e.size = size;
  // A pending count leaves open whether the folder has anything in it, which is what lets an
  // unread folder be expanded.
  e.count_state = is_folder ? kCountPending : kNothingToCount;
  return e;
}

// A tab on /d holding two files, a folder "sub" with two loaded children
// and an empty folder "zz".
class ViewRowsTest : public ::testing::Test {
 protected:
  ViewRowsTest()
      : tab(build_file_tab(ctx, "/d",
                           {entry("/d", "b.txt", false), entry("/d", "sub", true), entry("/d", "a", false),
                            entry("/d", "zz", true)})) {
    add_child("/d/sub", entry("/d/sub", "inner.txt", false));
    add_child("/d/sub", entry("/d/sub", "deep", true));
  }
  ~ViewRowsTest() override {
    // These settings are global, so a value set by one test would otherwise leak into the next.
    store::search_mode.reset();
    store::group_keeps_tree.reset();
  }

  void add_child(const std::string& folder, DirEntry e) {
    // sort_names runs parallel to entries: both must grow together, or a name would belong to the
    // wrong entry.
    tab.sort_names.push_back(e.name);
    tab.entries.push_back(std::move(e));
    // Children are stored as indexes into entries, so the entry has to be appended first for
    // size() - 1 to name it. The fixture's inner.txt gets 4 and deep gets 5.
    tab.children[folder].push_back(tab.entries.size() - 1);
  }

  std::vector<std::string> row_names() const {
    std::vector<std::string> out;
    for (const auto& r : tab.rows) out.push_back(std::string(r.depth, '>') + tab.entries[r.entry].name);
    return out;
  }

  EnglishTexts english;
  // Must stay declared before tab, whose initializer already reads it; members are built in
  // declaration order.
  TabContext ctx;
  FileTab tab;
  base::FakeClock clock{base::WallTime(std::chrono::hours(24 * 20000))};
};

using Names = std::vector<std::string>;

TEST_F(ViewRowsTest, TreeShowsExpandedSubfoldersInPlace) {
  tab.expanded.insert("/d/sub");
  rebuild_view(tab, clock);
  EXPECT_EQ(row_names(), (Names{"sub", ">deep", ">inner.txt", "zz", "a", "b.txt"}));
  // The counts include the subtree: sub, zz and deep are the folders, and a, b.txt and inner.txt
  // the files.
  EXPECT_EQ(tab.folder_count, 3U);
  EXPECT_EQ(tab.file_count, 3U);
  EXPECT_EQ(expanded_row_count(tab, "/d/sub"), 2U);
  EXPECT_EQ(expanded_row_count(tab, "/d"), 6U);

  // Hiding files keeps counting them.
  tab.show_files = false;
  rebuild_view(tab, clock);
  EXPECT_EQ(row_names(), (Names{"sub", ">deep", "zz"}));
  EXPECT_EQ(tab.file_count, 3U);
}

TEST_F(ViewRowsTest, GroupsByTypeWithFoldersFirstInEitherDirection) {
  tab.group_by = GroupBy::Type;
  // Descending order reverses the names inside each group but leaves the folder group on top.
  tab.sort_ascending = false;
  rebuild_view(tab, clock);
  ASSERT_EQ(tab.groups.size(), 2U);
  EXPECT_EQ(tab.groups[0].key, GroupKey::folders());
  EXPECT_EQ(tab.groups[1].key, GroupKey::text_of("Text"));
  EXPECT_EQ(row_names(), (Names{"zz", "sub", "b.txt", "a"}));
  EXPECT_EQ(tab.groups[1].first_row, 2U);
  EXPECT_EQ(tab.groups[1].member_count, 2U);
}

TEST_F(ViewRowsTest, FoldedGroupsKeepTheirHeaderAndCountUnlessHeldOpen) {
  tab.group_by = GroupBy::Type;
  tab.expanded.insert("/d/sub");
  // Folds are remembered per folder and key, apart from the expanded set, so sub stays expanded
  // while its group is folded.
  tab.folded_groups["/d"].insert(GroupKey::folders());
  rebuild_view(tab, clock);
  EXPECT_EQ(row_names(), (Names{"a", "b.txt"}));
  ASSERT_EQ(tab.groups.size(), 2U);
  EXPECT_TRUE(tab.groups[0].folded);
  EXPECT_EQ(tab.groups[0].member_count, 2U);
  EXPECT_EQ(tab.groups[0].row_count, 4U) << "two folders and the two rows under the expanded one";
  // A folded group owns no rows, so its range is empty and the next group also starts at 0.
  EXPECT_EQ(group_item_range(tab.groups[0], tab.rows.size()), std::make_pair(std::size_t{0}, std::size_t{0}));
  EXPECT_EQ(group_item_range(tab.groups[1], tab.rows.size()), std::make_pair(std::size_t{0}, std::size_t{2}));

  // Holding a group open overrides the fold without removing it from folded_groups.
  tab.group_held_open = GroupRef{.folder = "/d", .key = GroupKey::folders()};
  rebuild_view(tab, clock);
  EXPECT_FALSE(tab.groups[0].folded);
  EXPECT_EQ(row_names(), (Names{"sub", ">deep", ">inner.txt", "zz", "a", "b.txt"}));

  // With this setting off, a grouped view lists only the direct members, although sub is still in
  // the expanded set.
  store::group_keeps_tree.set(false);
  rebuild_view(tab, clock);
  EXPECT_EQ(row_names(), (Names{"sub", "zz", "a", "b.txt"}));
}

TEST_F(ViewRowsTest, FilterCountsMatchesAndFlagsAnInvalidExpression) {
  tab.expanded.insert("/d/sub");
  tab.group_by = GroupBy::Type;
  // Matches anywhere in the name: both "sub" and "b.txt" contain a b, while a, zz and the children
  // of sub do not.
  tab.filter_text = "b";
  rebuild_view(tab, clock);
  // A flat list of the matches: the expanded "sub" brings no subtree rows.
  EXPECT_EQ(row_names(), (Names{"sub", "b.txt"}));
  EXPECT_EQ(tab.file_count, 1U);
  EXPECT_EQ(tab.folder_count, 1U);
  // Row 0 is sub, whose children are loaded, yet a filtered list offers no expanding.
  EXPECT_FALSE(can_expand_entry(tab, 0));

  // In this mode the lone "(" fails to compile, which yields a flag and an empty view instead of
  // unfiltered rows.
  store::search_mode.set(2);
  tab.filter_text = "(";
  rebuild_view(tab, clock);
  EXPECT_TRUE(tab.filter_invalid);
  EXPECT_TRUE(tab.rows.empty());
  EXPECT_TRUE(tab.groups.empty());
}

TEST_F(ViewRowsTest, ExpandedModeListsEverythingFlat) {
  tab.expanded_view = true;
  tab.group_by = GroupBy::Size;
  rebuild_view(tab, clock);
  // Four entries of /d plus the two children of sub, which are listed although sub is not
  // expanded.
  EXPECT_EQ(tab.flat_order.size(), 6U);
  EXPECT_EQ(tab.rows.size(), 6U);
  for (const auto& r : tab.rows) EXPECT_EQ(r.depth, 0U);
  EXPECT_EQ(tab.groups.front().key, GroupKey::folders());
}

TEST_F(ViewRowsTest, WhichFoldersCanExpand) {
  rebuild_view(tab, clock);
  // Rows: sub (children loaded), zz (pending counts), a, b.txt.
  EXPECT_TRUE(can_expand_entry(tab, 0));
  EXPECT_TRUE(can_expand_entry(tab, 1));
  EXPECT_FALSE(can_expand_entry(tab, 2));
  // A row index past the end is answered with false.
  EXPECT_FALSE(can_expand_entry(tab, 9));
  // The lookup goes through the row because row and entry order differ: zz is row 1 but entry 3.
  tab.entries[tab.rows[1].entry].count_state = kCountKnown;
  EXPECT_FALSE(can_expand_entry(tab, 1)) << "counted and empty";
  // Indexing the map creates an empty child list, which stands for a folder that was loaded and
  // had nothing in it.
  tab.children["/d/zz"];
  tab.entries[tab.rows[1].entry].count_state = kNothingToCount;
  EXPECT_FALSE(can_expand_entry(tab, 1)) << "loaded and empty";
}

TEST(ViewRowsEmpty, AnEmptyFolderHasNoRowsOrGroups) {
  EnglishTexts english;
  FileTab tab = build_file_tab(TabContext{}, "/empty", {});
  tab.group_by = GroupBy::Modified;
  rebuild_view(tab);
  EXPECT_TRUE(tab.rows.empty());
  EXPECT_TRUE(tab.groups.empty());
  // Row 0 does not exist here, so this is the fallback aspect.
  EXPECT_EQ(row_image_aspect(tab, 0), 1.0F);
}

}  // namespace
}  // namespace quorin::fs
