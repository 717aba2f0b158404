/*
 * Covers where a tab puts its cursor when folders change: the cursor remembered per folder, a
 * reveal that waits until its paths are listed, and the move to the parent folder. The first tests
 * set the tab's fields and entries by hand and call one step at a time. The parent folder tests
 * list real temporary folders through a tab context.
 */
#include "fs/tabs/cursor_memory.h"

#include <string>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/listing/child_loads.h"
#include "fs/tabs/cursor_reveal.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/parent_folder.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

DirEntry entry(const std::string& path) {
  DirEntry e;
  e.name = path.substr(path.rfind('/') + 1);
  e.path = path;
  return e;
}

TEST(CursorMemory, KeepsTheLast128FoldersAndForgetsAFolderLeftWithoutCursor) {
  FileTab tab = build_file_tab(TabContext{}, "/f", {});
  // Folders /f0 to /f129 are 130 pairs for 128 places, so the two oldest drop out and /f2 becomes
  // the front.
  for (int i = 0; i < 130; ++i) {
    tab.location = "/f" + std::to_string(i);
    tab.cursor = tab.location + "/x";
    remember_cursor(tab);
  }
  ASSERT_EQ(tab.cursor_memory.size(), 128U);
  EXPECT_EQ(tab.cursor_memory.front().first, "/f2");
  EXPECT_EQ(tab.cursor_memory.back().first, "/f129");

  tab.location = "/f5";
  // Without a cursor there is nothing to remember, so the pair for /f5 is removed and 128 becomes
  // 127. Keeping it would bring back a cursor the user no longer had.
  tab.cursor.reset();
  remember_cursor(tab);
  EXPECT_EQ(tab.cursor_memory.size(), 127U);
  tab.location = "/f6";
  tab.cursor = "/f6/y";
  remember_cursor(tab);  // the folder's pair moves to the end with the new cursor
  EXPECT_EQ(tab.cursor_memory.back(), (std::pair<Location, std::string>{"/f6", "/f6/y"}));
  // The old pair for /f6 was replaced and not added to, so a folder has one pair at most.
  EXPECT_EQ(tab.cursor_memory.size(), 127U);
}

TEST(PendingReveal, AWaitingCursorNeverMovesAnExistingOneAndMissingPathsKeepWaiting) {
  FileTab tab = build_file_tab(TabContext{}, "/f", {entry("/f/a"), entry("/f/c")});
  tab.cursor = "/f/a";
  // /f/c is listed and could take the cursor, but the tab already has one on /f/a. /f/b and
  // /f/later are not listed yet, so they keep waiting.
  tab.pending_reveal = std::make_unique<PendingReveal>(
      PendingReveal{.select = {"/f/b", "/f/later"}, .cursor = "/f/c", .anchor = "/f/b"});
  apply_pending_reveal_to_all(tab);
  EXPECT_EQ(tab.cursor, "/f/a");
  ASSERT_TRUE(tab.pending_reveal);
  EXPECT_FALSE(tab.pending_reveal->cursor);  // consumed all the same
  // Appended directly, as if a listing had brought it. The next call selects it and sets the
  // waiting anchor, while /f/later stays in the list.
  tab.entries.push_back(entry("/f/b"));
  apply_pending_reveal_to_all(tab);
  EXPECT_EQ(tab.selection, (std::set<std::string, std::less<>>{"/f/b"}));
  EXPECT_EQ(tab.range_anchor, "/f/b");
  ASSERT_TRUE(tab.pending_reveal);
  EXPECT_EQ(tab.pending_reveal->select, std::vector<std::string>{"/f/later"});
  tab.entries.push_back(entry("/f/later"));
  apply_pending_reveal_to_all(tab);
  // With the last path found, the whole pending object is released.
  EXPECT_FALSE(tab.pending_reveal);
}

TEST(RevealAfterListing, WaitsForALoadingTabAndIgnoresOtherFolders) {
  FileTab tab = build_file_tab(TabContext{}, "/f", {entry("/f/a"), entry("/f/b")});
  tab.selection = {"/f/a"};
  // The path lies outside /f, so neither the cursor nor the selection may change.
  reveal_after_listing(tab, "/g/b");
  EXPECT_FALSE(tab.cursor);
  tab.loading = true;
  // While the tab loads, the path is just stored in pending_listing_path; the cursor stays unset.
  reveal_after_listing(tab, "/f/b");
  EXPECT_EQ(tab.pending_listing_path, "/f/b");
  EXPECT_FALSE(tab.cursor);
  tab.loading = false;
  // Clearing the flag by hand moves nothing, so the call is repeated. It places the cursor, drops
  // the old selection of /f/a and records a change.
  reveal_after_listing(tab, "/f/b");
  EXPECT_EQ(tab.cursor, "/f/b");
  EXPECT_TRUE(tab.selection.empty());
  ASSERT_FALSE(tab.changes.empty());
  EXPECT_EQ(tab.changes.back().kind, TabChange::Kind::CursorPlaced) << "for the view to bring it into view";
  EXPECT_EQ(tab.changes.back().path, "/f/b");
}

class ParentFolderTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so `dir` can already be written to.
  ParentFolderTest() {
    dir.write("top/inner/file.txt", "x");
    dir.write("top/other.txt", "x");
  }
  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }
  quorin::testing::EnglishTexts english;
  quorin::testing::TempDir dir;
  TabContext ctx;
};

TEST_F(ParentFolderTest, GoingUpPutsTheCursorOnTheFolderLeft) {
  // Starts inside the folder that is about to be left; its path must then be the cursor in the
  // parent's listing.
  FileTab tab = file_tab_from_session(ctx, at("top/inner"));
  ASSERT_TRUE(go_to_parent_folder(tab, ctx));
  EXPECT_EQ(tab.location, at("top"));
  EXPECT_EQ(tab.cursor, at("top/inner"));
  EXPECT_EQ(tab.history.back(), at("top"));
}

TEST_F(ParentFolderTest, GoingUpInTheColumnsViewAddsTheParentAsFirstColumn) {
  FileTab tab = file_tab_from_session(ctx, at("top/inner"));
  tab.view_mode = ViewMode::Columns;
  // One open column with its own cursor. Going up puts the parent in front, so this column and its
  // cursor move from index 0 to 1 together, and the new first column points at the folder left.
  tab.column_paths = {at("top/inner")};
  tab.column_cursors = {at("top/inner/file.txt")};
  tab.active_column_index = 0;
  ASSERT_TRUE(go_to_parent_folder(tab, ctx));
  EXPECT_EQ(tab.column_paths, (std::vector<Location>{at("top"), at("top/inner")}));
  EXPECT_EQ(tab.column_cursors[0], at("top/inner"));
  EXPECT_EQ(tab.column_cursors[1], at("top/inner/file.txt"));
  EXPECT_EQ(tab.active_column_index, 0U);
  // The new listing forgot the folder left: its column asks to be listed again.
  EXPECT_TRUE(needs_child_loads(tab));
}

TEST_F(ParentFolderTest, ALocationWithoutParentReportsFalse) {
  FileTab tab = file_tab_from_session(ctx, "");  // This PC
  // Read back from the tab, so the check holds whatever form the location was given when the tab
  // was built.
  const Location before = tab.location;
  EXPECT_FALSE(go_to_parent_folder(tab, ctx));
  EXPECT_EQ(tab.location, before);
}

}  // namespace
}  // namespace quorin::fs
