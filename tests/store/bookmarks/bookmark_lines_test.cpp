/*
 * Tests how the bookmark tree is written as config lines and rebuilt from them. parse_config
 * collects the raw lines, bookmark_store_from_lines turns them into folders and bookmarks, and
 * bookmark_section writes a store back as text. The tests cover the line syntax, what the rebuild
 * drops, and round trips that must keep order, names and collapsed folders. Those using the
 * BookmarkConfig fixture go through the whole config file instead of the section alone.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/bookmarks/bookmark_lines.h"
#include "store/bookmarks/bookmark_tree_rows.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/config/config_ini.h"
#include "store/settings_fixture.h"

namespace quorin::store {
namespace {

BookmarkStore store_of(std::string_view text) { return bookmark_store_from_lines(parse_config(text).bookmarks); }

// What the store looks like after being written and read back.
BookmarkStore saved_and_read(const BookmarkStore& store) { return store_of(bookmark_section(store)); }

// The lines follow the tree from top to bottom, not the ids: folder 5 lies inside 3 and so comes
// before 4, and the bookmark in 5 comes before the one directly in 3. Parents and names are
// separate lines keyed by path.
constexpr std::string_view kGolden =
    "\n"
    "# 书签（收藏目录；bookmark_* 行描述文件夹结构，旧版本忽略后安全降级为平铺）\n"
    "bookmark = /home/u/Code/a\n"
    "bookmark = /home/u/Projects\n"
    "bookmark = /home/u/Music\n"
    "bookmark = /srv/share\n"
    "bookmark_folder = 3 - Work stuff\n"
    "bookmark_folder = 5 3 Sub\n"
    "bookmark_folder = 4 - Media\n"
    "bookmark_parent = 5 /home/u/Code/a\n"
    "bookmark_parent = 3 /home/u/Projects\n"
    "bookmark_parent = 4 /home/u/Music\n"
    "bookmark_name = /home/u/Projects|Main projects\n"
    "bookmark_name = /srv/share|Share\n"
    "bookmark_collapsed = 4 5\n";

using BookmarkConfig = SettingsTest;

TEST_F(BookmarkConfig, GoldenRunRoundTripsByteForByteThroughTheWholeFile) {
  apply_config_file(parse_config(std::string("schema = 1\n").append(kGolden)));
  const BookmarkStore store = copy_bookmark_store();
  // Loading does not count as an edit, so the revision stays at 0.
  EXPECT_EQ(store.revision, 0u);
  // The highest folder id in the text is 5, and new folders continue after it.
  EXPECT_EQ(store.next_folder_id, 6u);
  EXPECT_EQ(bookmark_section(store), kGolden);

  const std::string file = format_config();
  EXPECT_NE(file.find(kGolden), std::string::npos) << file;
}

TEST_F(BookmarkConfig, AnEmptyStoreWritesNoRun) {
  EXPECT_EQ(format_config().find("书签"), std::string::npos);
  EXPECT_EQ(bookmark_section(BookmarkStore{}), "");
}

TEST(BookmarkLines, FolderLineForms) {
  // id, parent, name
  struct Case {
    std::string_view value;
    std::optional<BookmarkFolderLine> line;
  };
  const Case cases[] = {
      {"1 - My  folder name", BookmarkFolderLine{1, std::nullopt, "My  folder name"}},
      {"2 1 Sub", BookmarkFolderLine{2, 1, "Sub"}},
      {"+3 -", BookmarkFolderLine{3, std::nullopt, ""}},
      {"4\t- tabbed", BookmarkFolderLine{4, std::nullopt, "tabbed"}},
      {"5 - a%0Ab", BookmarkFolderLine{5, std::nullopt, "a\nb"}},
      {"6 x name", std::nullopt},     // a parent that is neither "-" nor a number
      {"7  - name", std::nullopt},    // two blanks make an empty parent
      {"8 -1 name", std::nullopt},
      {"- - name", std::nullopt},
      {"9", std::nullopt},
      {"4294967296 - big", std::nullopt},
  };
  for (const Case& c : cases) {
    // Fresh lines for each case, so that a rejected value shows as an empty list rather than as
    // the folder of the case before.
    BookmarkLines lines;
    // True means that the key was recognised, even where the value is malformed and adds nothing.
    // The last case is 2^32, one more than a 32-bit id can hold.
    EXPECT_TRUE(read_bookmark_line(lines, "bookmark_folder", c.value));
    const std::optional<BookmarkFolderLine> got =
        lines.folders.empty() ? std::nullopt : std::optional(lines.folders.front());
    EXPECT_EQ(got, c.line) << c.value;
  }
}

TEST(BookmarkLines, OtherLineForms) {
  const ConfigFile f = parse_config(
      "bookmark = \n"
      "bookmark = /a b\n"
      "bookmark_parent = 7 /with blanks \n"
      "bookmark_parent = 7\n"
      "bookmark_parent = x /p\n"
      "bookmark_name = /p | Name|with bar\n"
      "bookmark_name = /p|\n"
      "bookmark_name = |name\n"
      "bookmark_collapsed = 3  x 9 -1 4294967296 +2\n"
      "bookmarks = /not/a/key\n");
  // The empty path is dropped, and "bookmarks" is a different key that does not match by prefix.
  EXPECT_EQ(f.bookmarks.paths, (std::vector<std::string>{"/a b"}));
  EXPECT_EQ(f.bookmarks.parents, (std::vector<BookmarkParentLine>{{.folder = 7, .path = "/with blanks"}}));
  // The value splits at its first bar, so later bars belong to the name; an empty path or an empty
  // name discards the line.
  EXPECT_EQ(f.bookmarks.names, (std::vector<BookmarkNameLine>{{.path = "/p", .name = "Name|with bar"}}));
  // Words that are not valid ids are skipped one by one without losing the rest of the line, and
  // the order of the others is kept.
  EXPECT_EQ(f.bookmarks.collapsed, (std::vector<std::uint32_t>{3, 9, 2}));
}

TEST(BookmarkLines, RebuildDropsWhatNamesNoFolderOrWouldLoop) {
  const BookmarkStore store = store_of(
      "bookmark = /flat\n"
      "bookmark = /in-b\n"
      "bookmark = /orphan\n"
      "bookmark = /flat\n"
      "bookmark_folder = 0 - zero\n"
      "bookmark_folder = 1 2 a\n"
      "bookmark_folder = 2 1 b\n"
      "bookmark_folder = 1 - duplicate\n"
      "bookmark_folder = 3 77   c  \n"
      "bookmark_parent = 2 /in-b\n"
      "bookmark_parent = 1 /in-b\n"
      "bookmark_parent = 42 /orphan\n"
      "bookmark_name = /flat|  First \n"
      "bookmark_name = /flat|Second\n"
      "bookmark_name = /orphan|%20\n"
      "bookmark_collapsed = 2 42\n");
  // a under b is linked first; b under a would close a loop and is refused.
  ASSERT_EQ(store.folders.size(), 3u);
  // Links are made in line order: 1 goes under 2 first, so the later wish of 2 to go under 1 is
  // refused and 2 stays at the top level.
  EXPECT_EQ(store.folders[0].parent, 2u);
  EXPECT_FALSE(store.folders[1].parent);
  EXPECT_FALSE(store.folders[2].parent);  // parent 77 names no folder
  EXPECT_EQ(store.folders[2].name, "c");
  // Folder 0 and the second folder 1 are dropped before numbering, so the three that remain get 0,
  // 1 and 2 without gaps.
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(store.folders[i].order, i);
  // Only folders that exist count towards the next id; the 77 and 42 that other lines mention do
  // not.
  EXPECT_EQ(store.next_folder_id, 4u);
  EXPECT_EQ(store.collapsed, (std::set<std::uint32_t>{2}));
  EXPECT_EQ(store.revision, 0u);

  ASSERT_EQ(store.bookmarks.size(), 3u);
  // The repeated path adds no second bookmark, and the first name line wins, with its blanks
  // trimmed.
  EXPECT_EQ(store.bookmarks[0], (Bookmark{"/flat", "First", std::nullopt, 0}));
  // The first parent line wins as well, so the later one naming folder 1 changes nothing. The
  // order 1 is the position among all bookmarks, not within the folder.
  EXPECT_EQ(store.bookmarks[1], (Bookmark{"/in-b", "", 2, 1}));
  // Folder 42 does not exist, so the bookmark falls back to the top level; its name decodes to a
  // single blank and counts as empty.
  EXPECT_EQ(store.bookmarks[2], (Bookmark{"/orphan", "", std::nullopt, 2}));
}

TEST(BookmarkLines, OnlyBookmarkLinesReadAsAFlatList) {
  const BookmarkStore store = store_of("bookmark = /one\nbookmark = /two\nbookmark = /three\n");
  EXPECT_TRUE(store.folders.empty());
  std::vector<std::string> paths;
  for (const BookmarkTreeRow& row : bookmark_tree_rows(store)) {
    EXPECT_EQ(row.kind, BookmarkRowKind::bookmark);
    EXPECT_EQ(row.depth, 0);
    paths.push_back(row.path);
  }
  EXPECT_EQ(paths, (std::vector<std::string>{"/one", "/two", "/three"}));
  // Without folders the next id is 1, since 0 is not accepted as a folder id.
  EXPECT_EQ(store.next_folder_id, 1u);
}

TEST(BookmarkLines, APathWithABarLosesItsCustomName) {
  BookmarkStore store;
  add_bookmark(store, "/tmp/a|b", "Nice", std::nullopt);
  add_bookmark(store, "/tmp/plain", "Kept", std::nullopt);
  const std::string text = bookmark_section(store);
  // A bar separates path and name in this line, so it would read back as a name for "/tmp/a"; the
  // writer leaves the line out.
  EXPECT_EQ(text.find("bookmark_name = /tmp/a|b"), std::string::npos);
  const BookmarkStore back = store_of(text);
  EXPECT_EQ(bookmark_name_for_path(back.bookmarks, "/tmp/a|b"), "");
  EXPECT_EQ(bookmark_name_for_path(back.bookmarks, "/tmp/plain"), "Kept");
}

TEST(BookmarkLines, LineBreaksEdgeBlanksAndPercentSignsRoundTrip) {
  BookmarkStore store;
  const std::uint32_t folder = *create_bookmark_folder(store, "two\nlines", std::nullopt);
  // Each path breaks a plain line in its own way. The last one would come back as "/tmp/100A" if
  // its percent sign were written as it is.
  const std::vector<std::string> paths = {"/tmp/a\nbookmark = /injected", "/tmp/crlf\r\n x", "/tmp/trailing ",
                                          " /leading", "/tmp/100%41"};
  for (const std::string& path : paths) add_bookmark(store, path, "name\nbookmark_name = x", folder);
  // Collapsing the folder makes the section include the bookmark_collapsed line, which the count
  // below expects.
  toggle_bookmark_folder(store, folder);

  const std::string text = bookmark_section(store);
  // blank, comment, five bookmarks, one folder, five parents, five names, collapsed
  EXPECT_EQ(std::ranges::count(text, '\n'), 19) << text;
  const BookmarkStore back = store_of(text);
  EXPECT_EQ(bookmark_tree_rows(back), bookmark_tree_rows(store));
  EXPECT_EQ(back.collapsed, store.collapsed);
  EXPECT_EQ(bookmark_section(back), text);
}

TEST(BookmarkLines, SavingKeepsTheTreeOrder) {
  BookmarkStore store;
  const std::uint32_t a = *create_bookmark_folder(store, "a", std::nullopt);
  const std::uint32_t b = *create_bookmark_folder(store, "b", std::nullopt);
  const std::uint32_t c = *create_bookmark_folder(store, "c", a);
  for (const char* path : {"/1", "/2", "/3", "/4"}) add_bookmark(store, path, "", std::nullopt);
  // The moves make the tree differ from the order of creation, and they put /1 and /3 together in
  // the nested folder c. A save that wrote items as they were added would fail the comparison.
  move_bookmark_folder(store, b, std::nullopt, a);
  move_bookmark(store, "/3", c, std::nullopt);
  move_bookmark(store, "/1", c, "/3");
  move_bookmark(store, "/4", std::nullopt, "/2");
  EXPECT_EQ(bookmark_tree_rows(saved_and_read(store)), bookmark_tree_rows(store));
}

}  // namespace
}  // namespace quorin::store
