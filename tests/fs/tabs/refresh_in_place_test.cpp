/*
 * Changes a folder on disk behind an open tab, refreshes the tab in place and checks what
 * survives. Selection, cursor and expanded folders are carried over by path, so a renamed item
 * counts as gone. A local folder is listed again within the call, while a network folder is
 * emptied and its selection waits in pending_reveal for the later listing. Counted folder sizes
 * are kept, and the call returns the entries whose folders still need counting.
 */
#include "fs/tabs/refresh_in_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fs/english_texts.h"
#include "fs/listing/child_load_job.h"
#include "fs/tabs/cursor_reveal.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/tab_status.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::EnglishTexts;

class RefreshInPlace : public ::testing::Test {
 protected:
  RefreshInPlace() {
    dir.write("one.txt", "1");
    dir.write("two.txt", "2");
    dir.write("three.txt", "3");
    dir.write("keep/inner/leaf.txt", "x");
    dir.write("gone/file.txt", "x");
  }
  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }
  // Returns null when no entry has that path. The pointer goes into the tab's entry list, so it
  // must not be kept across a refresh.
  const DirEntry* entry(const FileTab& tab, std::string_view relative) const {
    const auto found = std::ranges::find(tab.entries, at(relative), &DirEntry::path);
    return found == tab.entries.end() ? nullptr : &*found;
  }

  EnglishTexts english;
  quorin::testing::TempDir dir;
  TabContext ctx;
};

TEST_F(RefreshInPlace, ARenamedSelectedFileDropsOutAndTheRestStays) {
  FileTab tab = file_tab_from_session(ctx, dir.path().string());
  const std::uint64_t generation = tab.load_generation;
  tab.selection = {at("one.txt"), at("two.txt")};
  tab.cursor = at("two.txt");
  tab.range_anchor = at("one.txt");
  std::filesystem::rename(at("one.txt"), at("uno.txt"));

  refresh_in_place(tab, ctx);
  EXPECT_EQ(tab.selection, (std::set<std::string, std::less<>>{at("two.txt")}));
  EXPECT_EQ(tab.cursor, at("two.txt"));
  EXPECT_FALSE(tab.range_anchor);  // its item is gone from a listed folder
  EXPECT_FALSE(tab.pending_reveal);
  EXPECT_NE(entry(tab, "uno.txt"), nullptr);
  // A refresh is not a navigation: the load generation stays the same.
  EXPECT_EQ(tab.load_generation, generation);
  EXPECT_FALSE(tab.rows.empty());
}

TEST_F(RefreshInPlace, ANetworkFolderReturnsAtOnceAndItsSelectionWaits) {
  const std::string share = "\\\\server\\share\\docs";
  const std::string item = share + "\\report.txt";
  DirEntry listed;
  listed.name = "report.txt";
  listed.path = item;
  FileTab tab = build_file_tab(ctx, share, {listed});
  tab.selection = {item};
  tab.cursor = item;

  EXPECT_TRUE(refresh_in_place(tab, ctx).empty());
  EXPECT_TRUE(tab.loading);
  EXPECT_TRUE(tab.listing_wanted);
  EXPECT_TRUE(tab.entries.empty());
  EXPECT_TRUE(tab.selection.empty());
  ASSERT_TRUE(tab.pending_reveal);
  // The paths move from the selection to the pending reveal, because no entry exists for them
  // until the listing arrives.
  EXPECT_EQ(tab.pending_reveal->select, std::vector<std::string>{item});
  EXPECT_EQ(tab.pending_reveal->cursor, item);

  // The background listing lands: what waited is picked again.
  set_entries(tab, {listed}, {});
  // No background job runs in the test, so the end of loading is set by hand before the waiting
  // selection is applied.
  tab.loading = false;
  apply_pending_reveal_to_all(tab);
  EXPECT_TRUE(tab.selection.contains(item));
  EXPECT_EQ(tab.cursor, item);
}

TEST_F(RefreshInPlace, ExpandedFoldersAreListedAgainAndADeletedOneCollapses) {
  FileTab tab = file_tab_from_session(ctx, dir.path().string());
  tab.expanded = {at("keep/inner"), at("keep"), at("gone")};  // deeper first: the order must not matter
  std::filesystem::remove_all(at("gone"));

  refresh_in_place(tab, ctx);
  // The nested folder stays expanded and its file is listed again, while the deleted folder leaves
  // both the expanded and the loaded set.
  EXPECT_EQ(tab.expanded, (std::set<std::string, std::less<>>{at("keep"), at("keep/inner")}));
  EXPECT_NE(entry(tab, "keep/inner/leaf.txt"), nullptr);
  EXPECT_TRUE(tab.loaded_folders.contains(at("keep/inner")));
  EXPECT_FALSE(tab.loaded_folders.contains(at("gone")));
}

TEST_F(RefreshInPlace, CountedFolderSizesStayAndOnlyNewFoldersAreAskedFor) {
  FileTab tab = file_tab_from_session(ctx, dir.path().string());
  for (DirEntry& e : tab.entries) {
    if (e.path != at("keep")) continue;
    // Stands in for a finished count, so that a refresh which threw it away would show up below.
    e.bytes_below = 42;
    e.count_state = kCountKnown;
  }
  dir.mkdir("fresh");
  const std::vector<std::size_t> asked = refresh_in_place(tab, ctx);
  EXPECT_EQ(entry(tab, "keep")->bytes_below, 42U);
  EXPECT_EQ(entry(tab, "keep")->count_state, kCountKnown);
  std::vector<std::string> asked_paths;
  // The returned numbers are indices into the refreshed entry list, so they are turned into paths
  // before anything changes it again.
  for (const std::size_t i : asked) asked_paths.push_back(tab.entries[i].path);
  // "gone" was already asked for (its count is pending), "keep" counted.
  EXPECT_EQ(asked_paths, (std::vector<std::string>{at("fresh")}));
}

TEST_F(RefreshInPlace, TheSignatureFollowsNamesAndKindsNotContents) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool changes;
  };
  const std::vector<Case> cases{
      {"new contents", [&] { dir.write("one.txt", "longer contents"); }, false},
      {"renamed", [&] { std::filesystem::rename(at("two.txt"), at("deux.txt")); }, true},
      {"added", [&] { dir.write("four.txt", "4"); }, true},
      {"a file became a folder", [&] {
         // The name has to be free before the folder can take it. As the name stays the same, only
         // the change of kind can alter the signature.
         std::filesystem::remove(at("three.txt"));
         dir.mkdir("three.txt");
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one directory and each starts from what the one before left, so every case
    // opens a new tab and takes its own signature first.
    FileTab tab = file_tab_from_session(ctx, dir.path().string());
    const std::uint64_t before = listing_signature(tab);
    c.change();
    refresh_in_place(tab, ctx);
    EXPECT_EQ(listing_signature(tab) != before, c.changes);
  }
}

// A folder that cannot be read any more keeps the rows it showed and says
// why; one that is gone says so and keeps nothing.
TEST_F(RefreshInPlace, AFolderThatCannotBeReadAgainKeepsItsRowsAndShowsWhy) {
  struct Case {
    const char* what;
    bool replace_by_file;  // else removed
    std::uint8_t status;
    bool rows_kept;
  };
  // A regular file in the folder's place makes the listing fail although the path exists, which is
  // a different status from a path that is gone.
  for (const Case c : {Case{"unreadable", true, kListingFailed, true}, Case{"gone", false, kListingNotFound, false}}) {
    quorin::testing::TempDir outer;
    const std::string folder = (outer.path() / "folder").string();
    std::filesystem::create_directory(folder);
    for (const char* name : {"a.txt", "b.txt"}) std::ofstream(folder + "/" + name) << "x";
    FileTab tab = file_tab_from_session(ctx, folder);
    tab.selection = {folder + "/b.txt"};
    ASSERT_EQ(tab.entries.size(), 2U) << c.what;
    std::filesystem::remove_all(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // refresh.
    if (c.replace_by_file) std::ofstream(folder) << "not a folder now";

    refresh_in_place(tab, ctx);
    EXPECT_EQ(tab.listing_status, c.status) << c.what;
    EXPECT_TRUE(listing_status_message(tab.listing_status)) << c.what;
    EXPECT_EQ(tab.entries.size(), c.rows_kept ? 2U : 0U) << c.what;
    // The selection goes with the rows: it stays where they were kept and is emptied where the
    // folder is gone.
    EXPECT_EQ(tab.selection.size(), c.rows_kept ? 1U : 0U) << c.what;
  }
}

}  // namespace
}  // namespace quorin::fs
