/*
 * Builds file tabs and checks the state they start with, then the helpers that title a location,
 * write the footer, record a listing's outcome and swap in new entries. build_file_tab is handed
 * its entries, so those tests mostly use the made-up folder "/d", while file_tab_from_session
 * finds the entries itself and runs on temporary directories. Rows and children refer to entries
 * by index and sort_names runs parallel to them, so whatever changes the entries must keep these
 * in step.
 */
#include "fs/tabs/file_tab.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"

#include <filesystem>
#include <string>
#include <vector>

#include "fs/listing/dir_listing.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/tab_status.h"
#include "fs/tabs/tab_title.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::EnglishTexts;

DirEntry entry_in_d(std::string name, bool folder) {
  DirEntry e;
  // The path is put together before the name is moved from, because the string's content can't be
  // relied on afterwards.
  e.path = "/d/" + name;
  e.name = std::move(name);
  e.is_folder = folder;
  return e;
}

// Both numbers come from one running counter, and a build takes the load generation first and the
// tab id second. If the first tab gets 7 and 8, the second gets 9 and 10, provided nothing else
// draws a number in between.
TEST(FileTab, IdsAndGenerationsAreConsecutiveSerials) {
  EnglishTexts english;
  const TabContext ctx;
  const FileTab a = build_file_tab(ctx, "/d", {});
  const FileTab b = build_file_tab(ctx, "/d", {});
  EXPECT_GT(a.load_generation, 0U);
  EXPECT_EQ(a.tab_id, a.load_generation + 1);
  EXPECT_EQ(b.load_generation, a.tab_id + 1);
  EXPECT_EQ(b.tab_id, b.load_generation + 1);
  EXPECT_FALSE(a.cancel_flag.same_as(b.cancel_flag));
  EXPECT_TRUE(a.live_flag->load());
}

TEST(FileTab, AFolderTabsDefaults) {
  EnglishTexts english;
  const TabContext ctx;
  const FileTab tab =
      build_file_tab(ctx, "/d", {entry_in_d("b.txt", false), entry_in_d("a", true), entry_in_d("C.txt", false)});
  EXPECT_EQ(tab.sort_key, SortKey::Name);
  EXPECT_EQ(tab.history, std::vector<Location>{"/d"});
  EXPECT_EQ(tab.history_index, 0U);
  // Sort names stay in entry order and are lower-cased, so "C.txt" is kept as "c.txt" at index 2.
  EXPECT_EQ(tab.sort_names, (std::vector<std::string>{"b.txt", "a", "c.txt"}));
  EXPECT_EQ(tab.children.at("/d"), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_TRUE(tab.loaded_folders.contains("/d"));
  // Rows: folders first, then names in order; counts from them.
  ASSERT_EQ(tab.rows.size(), 3U);
  // The folder "a" is entry 1, then come "b.txt" (0) and "C.txt" (2). Comparing raw bytes would
  // put the capital C before b, so this order depends on the lower-cased sort names.
  EXPECT_EQ(tab.rows[0].entry, 1U);
  EXPECT_EQ(tab.rows[1].entry, 0U);
  EXPECT_EQ(tab.rows[2].entry, 2U);
  EXPECT_EQ(entry_path_at_row(tab, 2), "/d/C.txt");
  EXPECT_EQ(entry_path_at_row(tab, 3), std::nullopt);
  EXPECT_EQ(tab.folder_count, 1U);
  EXPECT_EQ(tab.file_count, 2U);
  EXPECT_EQ(tab.layout_generation, 1U);
  // The footer counts folders as well as files: 1 + 2 = 3.
  EXPECT_EQ(tab.status_text, "Filter 3 files..");
  EXPECT_EQ(tab.icon_keys.size(), 2U);  // the folder key and the "txt" key
  // The panels: info strip shown, preview hidden at the bottom, 280 px.
  EXPECT_FALSE(tab.info_strip_hidden);
  EXPECT_TRUE(tab.preview_hidden);
  EXPECT_EQ(tab.preview_side, 3);
  EXPECT_EQ(tab.preview_size, 280.0F);
  EXPECT_EQ(tab.current_view, default_folder_view());
  EXPECT_EQ(tab.column_paths, std::vector<Location>{"/d"});
  // The trail starts at the empty location, which is titled "This PC", so "/d" has three parts and
  // not two.
  EXPECT_EQ(tab.breadcrumb_parts, (std::vector<Location>{"", "/", "/d"}));
  EXPECT_EQ(tab.breadcrumb_shown, 3U);
  EXPECT_EQ(breadcrumb_title(tab.breadcrumb_parts[0], ctx), "This PC");
  EXPECT_TRUE(is_folder_tab(tab));
}

TEST(FileTab, ThisPcSortsByDrive) {
  EnglishTexts english;
  const TabContext ctx;
  // An empty location stands for "This PC". It sorts by drive, and the key must be the same in the
  // tab and in its current view.
  const FileTab tab = build_file_tab(ctx, "", {});
  EXPECT_EQ(tab.sort_key, SortKey::Drive);
  EXPECT_EQ(tab.current_view.sort_key, SortKey::Drive);
  EXPECT_EQ(tab.display_name, "This PC");
  EXPECT_FALSE(is_folder_tab(tab));
}

TEST(FileTab, SubViewTabsHideTheInfoStrip) {
  EnglishTexts english;
  const TabContext ctx;
  PreviewFollow follow;
  follow.kind = PreviewFollow::Kind::Pin;
  follow.path = "/d/a.png";
  const FileTab preview = new_preview_tab(ctx, follow);
  ASSERT_TRUE(preview.preview);
  EXPECT_EQ(preview.preview->follow, follow);
  EXPECT_TRUE(preview.info_strip_hidden);
  EXPECT_EQ(preview.display_name, "Preview");
  EXPECT_FALSE(is_folder_tab(preview));

  const FileTab section = new_sidebar_section_tab(ctx, 3);
  EXPECT_TRUE(section.info_strip_hidden);
  EXPECT_EQ(section.display_name, "Places");
}

TEST(LocationDisplayName, EveryKindOfLocation) {
  EnglishTexts english;
  TabContext ctx;
  // Only tag 1 has a name here; the nullopt for tag 2 leads to the "Untitled Tag" fallback below.
  ctx.tag_name = [](std::uint32_t id) -> std::optional<std::string> {
    if (id == 1) return "Work";
    return std::nullopt;
  };
  struct Case {
    Location location;
    std::string name;
  };
  // Fallbacks covered here: an unknown section shows its number, an archive's root shows the
  // archive's file name, a trailing slash is ignored, and a path ending in ".." shows "(root)". A
  // control character is replaced by its code point between single angle quotes.
  const std::vector<Case> cases = {
      {"", "This PC"},
      {welcome_location(), "Start Page"},
      {preview_location(), "Preview"},
      {terminal_location(), "Terminal"},
      {sidebar_section_location(0), "Recents"},
      {sidebar_section_location(5), "Layouts"},
      {sidebar_section_location(6), "Open Tabs"},
      {sidebar_section_location(9), "#9"},
      {trash_location(), "Trash"},
      {tag_location(1), "Work"},
      {tag_location(2), "Untitled Tag"},
      {*archive_location("/d/pack.zip", "docs/img"), "img"},
      {*archive_location("/d/pack.zip", ""), "pack.zip"},
      {device_location("phone", "DCIM"), "DCIM"},
      {"/", "/"},
      {"/home/u/src", "src"},
      {"/home/u/src/", "src"},
      {"/home/..", "(root)"},
      // A name is titled as drawn: no bidi control reorders it, no line feed breaks it.
      {"/d/rtl\u202Etxt.exe", "rtl\u2039U+202E\u203Atxt.exe"},
      {"/d/two\nlines", "two\u2039U+000A\u203Alines"},
  };
  for (const auto& c : cases) EXPECT_EQ(location_display_name(c.location, ctx), c.name) << c.name;
}

TEST(TabStatus, TheFooterCountsTheSelectionAndABigFolder) {
  EnglishTexts english;
  const TabContext ctx;
  FileTab tab = build_file_tab(ctx, "/d", {});
  tab.folder_count = 2;
  tab.file_count = 10;
  tab.selection = {"/d/a", "/d/b"};
  // The footer is stored text, so it has to be updated after the counts or the selection change.
  // Its total is folder_count + file_count, 2 + 10 = 12, and not the size of the entry list, which
  // is empty here.
  update_status_text(tab, ctx);
  EXPECT_EQ(tab.status_text, "2 selected · Filter 12 files..");
  tab.selection.clear();
  tab.folder_count = 0;
  tab.file_count = 60000;
  // A big directory's count is only a lower bound, which the footer marks with a plus sign.
  tab.big_directory = true;
  update_status_text(tab, ctx);
  EXPECT_EQ(tab.status_text, "Filter 60000+ files..");
}

TEST(TabStatus, AnArchiveListingCutShortCountsAsALowerBound) {
  EnglishTexts english;
  TabContext ctx;
  // The callback alone brings the plus sign here; big_directory is not set by the test.
  ctx.archive_listing_incomplete = [](std::string_view) { return std::optional<bool>(true); };
  FileTab tab = build_file_tab(ctx, *archive_location("/d/pack.zip", ""), {});
  tab.file_count = 5;
  update_status_text(tab, ctx);
  EXPECT_EQ(tab.status_text, "Filter 5+ files..");
}

TEST(TabStatus, AFailedListingStopsTheTrailAtTheLastFolderThatExists) {
  EnglishTexts english;
  quorin::testing::TempDir dir;
  const std::string gone = dir.mkdir("gone").string();
  const TabContext ctx;
  FileTab tab = build_file_tab(ctx, gone, {});
  std::filesystem::remove(gone);

  // The result is how many leading breadcrumb parts still exist. Only the last folder was removed,
  // so it is one less than the full trail; a successful listing returns the full size, as checked
  // below.
  EXPECT_EQ(update_listing_status(tab, kListingNotFound), tab.breadcrumb_parts.size() - 1);
  EXPECT_EQ(tab.listing_status, kListingNotFound);
  EXPECT_EQ(listing_status_message(kListingNotFound), "This location no longer exists or is inaccessible");
  // Only the first 38 characters are compared, which leaves the rest of the message free to
  // change.
  EXPECT_EQ(listing_status_message(kListingPermissionDenied)->substr(0, 38), "No permission to access this location ");

  FileTab fine = build_file_tab(ctx, dir.path().string(), {});
  EXPECT_EQ(update_listing_status(fine, kListed), fine.breadcrumb_parts.size());
  EXPECT_EQ(listing_status_message(kListed), std::nullopt);
}

TEST(FileTabFromSession, ListsAFolderAtOnce) {
  EnglishTexts english;
  quorin::testing::TempDir dir;
  dir.write("a.txt", "x");
  dir.mkdir("sub");
  const TabContext ctx;
  const FileTab tab = file_tab_from_session(ctx, dir.path().string());
  EXPECT_FALSE(tab.loading);
  EXPECT_FALSE(tab.loading_since_start);
  EXPECT_EQ(tab.listing_status, kListed);
  ASSERT_EQ(tab.entries.size(), 2U);
  // The text file is at index 1, so the listing itself already puts the folder "sub" ahead of
  // "a.txt".
  EXPECT_EQ(tab.entries[1].kind_text, "TXT File");
  EXPECT_EQ(tab.folder_count, 1U);
  EXPECT_EQ(tab.file_count, 1U);
}

TEST(FileTabFromSession, AMissingFolderShowsItsStatus) {
  EnglishTexts english;
  quorin::testing::TempDir dir;
  const TabContext ctx;
  const FileTab tab = file_tab_from_session(ctx, (dir.path() / "gone").string());
  EXPECT_EQ(tab.listing_status, kListingNotFound);
  EXPECT_FALSE(tab.loading);
}

TEST(FileTabFromSession, ANetworkPathLoadsInTheBackground) {
  EnglishTexts english;
  const TabContext ctx;
  // The literal spells a path with two leading backslashes, a network share. The call doesn't list
  // it: the tab comes back empty, marked as loading and as still wanting its listing.
  FileTab tab = file_tab_from_session(ctx, "\\\\server\\share");
  EXPECT_TRUE(tab.loading);
  EXPECT_TRUE(tab.loading_since_start);
  EXPECT_TRUE(tab.listing_wanted);
  EXPECT_TRUE(tab.entries.empty());
}

TEST(FileTab, SetEntriesReplacesTheListingAndDropsTheSelection) {
  EnglishTexts english;
  const TabContext ctx;
  FileTab tab = build_file_tab(ctx, "/d", {entry_in_d("a", false)});
  tab.selection = {"/d/a"};
  tab.cursor = "/d/a";
  tab.range_anchor = "/d/a";
  // Changes recorded while building are dropped, so that the single change expected below must
  // come from set_entries.
  tab.changes.clear();
  ListingExtra extra;
  extra.hidden_count = 2;
  set_entries(tab, {entry_in_d("X", false), entry_in_d("y", true)}, extra);
  EXPECT_EQ(tab.sort_names, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(tab.children.at("/d"), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(tab.listing_extra.hidden_count, 2U);
  EXPECT_TRUE(tab.selection.empty());
  EXPECT_FALSE(tab.cursor);
  EXPECT_FALSE(tab.range_anchor);
  ASSERT_EQ(tab.changes.size(), 1U);
  EXPECT_EQ(tab.changes[0].kind, TabChange::Kind::EntriesReplaced) << "the view's shaped rows and hover go";
}

// The names' sort keys are kept between sorts: a new listing of as many
// entries must not sort by the old names' keys, and appended entries sort in.
TEST(FileTab, SortsByTheCurrentNamesAfterTheListingChanges) {
  const TabContext ctx;
  FileTab tab = build_file_tab(ctx, "/d", {entry_in_d("b", false), entry_in_d("a", false)});
  const auto order = [&] {
    std::vector<std::uint32_t> out;
    for (const ViewRow& row : tab.rows) out.push_back(row.entry);
    return out;
  };
  rebuild_view(tab);
  EXPECT_EQ(order(), (std::vector<std::uint32_t>{1, 0}));
  // The new listing again has two entries, so a check by size alone would keep the keys of "b" and
  // "a" and wrongly give the order 1, 0.
  set_entries(tab, {entry_in_d("a", false), entry_in_d("z", false)}, {});
  rebuild_view(tab);
  EXPECT_EQ(order(), (std::vector<std::uint32_t>{0, 1}));
  // An entry appended by hand needs its sort name and its index in the folder's children as well.
  // The new entry 2, "m", then lands between "a" (0) and "z" (1).
  tab.entries.push_back(entry_in_d("m", false));
  tab.sort_names.push_back("m");
  tab.children.at("/d").push_back(2);
  rebuild_view(tab);
  EXPECT_EQ(order(), (std::vector<std::uint32_t>{0, 2, 1}));
}

}  // namespace
}  // namespace quorin::fs
