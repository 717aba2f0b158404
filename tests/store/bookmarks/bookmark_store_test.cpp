/*
 * Checks the bookmark store, the tree rows derived from it and the process-wide store with its
 * slot for a removed bookmark. A typical test builds a local BookmarkStore through the mutating
 * functions, then compares return values, contents and the revision, which must rise by one per
 * real change and stay put on a refusal. Display order is checked by flattening the store with
 * bookmark_tree_rows and reducing the rows to strings or paths. The last test works on shared
 * state and so resets it at both ends.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "store/bookmarks/bookmark_store.h"
#include "store/bookmarks/bookmark_tree_rows.h"
#include "store/bookmarks/shared_bookmarks.h"

namespace quorin::store {
namespace {

// A row as "F name depth parent" or "B path depth folder", "-" for none.
std::string show(const BookmarkTreeRow& row) {
  const std::string parent = row.parent ? fmt::format("{}", *row.parent) : "-";
  if (row.kind == BookmarkRowKind::folder) return fmt::format("F {} {} {}", row.name, row.depth, parent);
  return fmt::format("B {} {} {}", row.path, row.depth, parent);
}

std::vector<std::string> shown_rows(const BookmarkStore& store) {
  std::vector<std::string> out;
  for (const BookmarkTreeRow& row : bookmark_tree_rows(store)) out.push_back(show(row));
  return out;
}

// Goes through the tree rows and not store.bookmarks, so the paths come in display order and a
// bookmark whose folder does not exist is found under nullopt.
std::vector<std::string> paths_in(const BookmarkStore& store, std::optional<std::uint32_t> folder) {
  std::vector<std::string> out;
  for (const BookmarkTreeRow& row : bookmark_tree_rows(store)) {
    if (row.kind == BookmarkRowKind::bookmark && row.parent == folder) out.push_back(row.path);
  }
  return out;
}

TEST(BookmarkStore, AddRefusesEmptyDuplicateAndUnknownFolderWithoutAChange) {
  BookmarkStore store;
  const std::uint32_t f = *create_bookmark_folder(store, "F", std::nullopt);
  ASSERT_TRUE(add_bookmark(store, "/a", "  Home  ", std::nullopt));
  EXPECT_EQ(bookmark_name_for_path(store.bookmarks, "/a"), "Home");
  const BookmarkStore before = store;

  // A path may stand in the store once, whatever the folder: /a is at the top level, and adding it
  // to f is refused too.
  EXPECT_FALSE(add_bookmark(store, "/a", "Other", f));
  EXPECT_FALSE(add_bookmark_to_folder(store, "/a", f));
  EXPECT_FALSE(add_bookmark(store, "", "x", std::nullopt));
  EXPECT_FALSE(add_bookmark(store, "/b", "x", 99));
  EXPECT_EQ(store.bookmarks, before.bookmarks);
  EXPECT_EQ(store.revision, before.revision);

  EXPECT_TRUE(add_bookmark_to_folder(store, "/b", f));
  // Bookmark orders count across the whole store and apart from folder orders: /b is the first
  // bookmark in f but gets 1, because /a at the top level took 0.
  EXPECT_EQ(store.bookmarks.back().order, 1u);
  EXPECT_EQ(bookmark_name_for_path(store.bookmarks, "/b"), "");
  EXPECT_FALSE(bookmark_name_for_path(store.bookmarks, "/c"));
  EXPECT_FALSE(is_bookmarked(store.bookmarks, "/A"));
}

TEST(BookmarkStore, RemoveAndRenameChangeTheRevisionOnlyWhenSomethingChanged) {
  BookmarkStore store;
  add_bookmark(store, "/a", "", std::nullopt);
  const std::uint64_t r = store.revision;
  EXPECT_TRUE(rename_bookmark(store, "/a", "  Name \t"));
  EXPECT_EQ(store.bookmarks[0].name, "Name");
  // The name is trimmed before it is compared, so this equals the stored Name and counts as no
  // change.
  EXPECT_FALSE(rename_bookmark(store, "/a", "Name  "));
  EXPECT_FALSE(rename_bookmark(store, "/missing", "x"));
  EXPECT_EQ(store.revision, r + 1);

  const std::uint32_t f = *create_bookmark_folder(store, "  Old ", std::nullopt);
  EXPECT_EQ(find_bookmark_folder(store.folders, f)->name, "Old");
  EXPECT_FALSE(rename_bookmark_folder(store, f, "Old "));
  EXPECT_TRUE(rename_bookmark_folder(store, f, "New"));
  EXPECT_FALSE(rename_bookmark_folder(store, 99, "x"));
  EXPECT_EQ(store.revision, r + 3);

  EXPECT_FALSE(remove_bookmark(store, "/missing"));
  EXPECT_EQ(remove_bookmark(store, "/a"), (Bookmark{"/a", "Name", std::nullopt, 0}));
  EXPECT_TRUE(store.bookmarks.empty());
  EXPECT_EQ(store.revision, r + 4);
}

TEST(BookmarkStore, ARemovedBookmarkComesBackIntoItsFolderWhileThatExists) {
  BookmarkStore store;
  const std::uint32_t kept = *create_bookmark_folder(store, "Kept", std::nullopt);
  const std::uint32_t gone = *create_bookmark_folder(store, "Gone", std::nullopt);
  add_bookmark(store, "/a", "Alpha", kept);
  add_bookmark(store, "/b", "", gone);
  const Bookmark a = *remove_bookmark(store, "/a");
  const Bookmark b = *remove_bookmark(store, "/b");
  delete_bookmark_folder(store, gone);

  EXPECT_TRUE(restore_removed_bookmark(store, a));
  EXPECT_TRUE(restore_removed_bookmark(store, b));
  EXPECT_EQ(paths_in(store, kept), (std::vector<std::string>{"/a"}));
  EXPECT_EQ(paths_in(store, std::nullopt), (std::vector<std::string>{"/b"})) << "its folder is gone";
  EXPECT_EQ(bookmark_name_for_path(store.bookmarks, "/a"), "Alpha");

  const std::uint64_t revision = store.revision;
  EXPECT_FALSE(restore_removed_bookmark(store, a)) << "bookmarked again meanwhile";
  // A default Bookmark has an empty path, which restoring refuses just as adding does.
  EXPECT_FALSE(restore_removed_bookmark(store, Bookmark{}));
  EXPECT_EQ(store.revision, revision);
}

TEST(BookmarkStore, FolderIdsStartAtOneAndNeverRepeat) {
  BookmarkStore store;
  EXPECT_EQ(create_bookmark_folder(store, "a", std::nullopt), 1u);
  EXPECT_EQ(store.next_folder_id, 2u);
  EXPECT_EQ(create_bookmark_folder(store, "b", 1), 2u);
  EXPECT_EQ(store.folders[1].order, 1u);
  EXPECT_FALSE(create_bookmark_folder(store, "c", 77));
  // A counter that wrapped skips ids still in use.
  store.next_folder_id = 0;
  // 0 is not handed out, and 1 and 2 belong to a and b, so the search ends at 3.
  EXPECT_EQ(create_bookmark_folder(store, "d", std::nullopt), 3u);
  store.next_folder_id = UINT32_MAX;
  EXPECT_EQ(create_bookmark_folder(store, "e", std::nullopt), UINT32_MAX);
  // The largest value is a usable id; after it the counter wraps, and with 1, 2 and 3 taken the
  // next free id is 4.
  EXPECT_EQ(create_bookmark_folder(store, "f", std::nullopt), 4u);
}

TEST(BookmarkStore, DeletingAFolderHandsItsContentToItsParentWithTheirOrders) {
  BookmarkStore store;
  const std::uint32_t top = *create_bookmark_folder(store, "top", std::nullopt);
  const std::uint32_t doomed = *create_bookmark_folder(store, "doomed", top);
  const std::uint32_t sub = *create_bookmark_folder(store, "sub", doomed);
  add_bookmark(store, "/x", "", doomed);
  add_bookmark(store, "/y", "", doomed);
  add_bookmark(store, "/z", "", sub);
  toggle_bookmark_folder(store, doomed);
  const BookmarkStore before = store;

  EXPECT_TRUE(delete_bookmark_folder(store, doomed));
  EXPECT_FALSE(delete_bookmark_folder(store, doomed));
  EXPECT_EQ(find_bookmark_folder(store.folders, sub)->parent, top);
  EXPECT_EQ(find_bookmark_folder(store.folders, sub)->order, find_bookmark_folder(before.folders, sub)->order);
  for (std::size_t i = 0; i < store.bookmarks.size(); ++i) {
    EXPECT_EQ(store.bookmarks[i].order, before.bookmarks[i].order);
  }
  EXPECT_EQ(store.bookmarks[0].folder, top);
  EXPECT_EQ(store.bookmarks[1].folder, top);
  // Content deeper down stays where it is: /z belongs to sub, which survives and merely moves up
  // to top.
  EXPECT_EQ(store.bookmarks[2].folder, sub);
  EXPECT_FALSE(store.collapsed.contains(doomed));
  EXPECT_EQ(store.revision, before.revision + 1);
}

TEST(BookmarkStore, MovingABookmark) {
  BookmarkStore store;
  const std::uint32_t f = *create_bookmark_folder(store, "f", std::nullopt);
  for (const char* path : {"/a", "/b", "/c"}) add_bookmark(store, path, "", std::nullopt);
  using Paths = std::vector<std::string>;

  // The before-path equal to the moved one puts it last.
  EXPECT_TRUE(move_bookmark(store, "/a", std::nullopt, "/a"));
  EXPECT_EQ(paths_in(store, std::nullopt), (Paths{"/b", "/c", "/a"}));
  EXPECT_TRUE(move_bookmark(store, "/a", std::nullopt, "/b"));
  EXPECT_EQ(paths_in(store, std::nullopt), (Paths{"/a", "/b", "/c"}));

  // Where it already stands: no change, no revision.
  const std::uint64_t r = store.revision;
  // /a already stands right in front of /b and /c is already last, so these two moves are no-ops;
  // the next two name an unknown bookmark and an unknown folder.
  EXPECT_FALSE(move_bookmark(store, "/a", std::nullopt, "/b"));
  EXPECT_FALSE(move_bookmark(store, "/c", std::nullopt, std::nullopt));
  EXPECT_FALSE(move_bookmark(store, "/missing", std::nullopt, std::nullopt));
  EXPECT_FALSE(move_bookmark(store, "/a", 42, std::nullopt));
  EXPECT_EQ(store.revision, r);

  // A before-path in another folder is ignored: the bookmark goes last.
  EXPECT_TRUE(move_bookmark(store, "/b", f, std::nullopt));
  EXPECT_TRUE(move_bookmark(store, "/c", f, "/a"));
  EXPECT_EQ(paths_in(store, f), (Paths{"/b", "/c"}));
  EXPECT_TRUE(move_bookmark(store, "/a", f, "/b"));
  EXPECT_EQ(paths_in(store, f), (Paths{"/a", "/b", "/c"}));
  EXPECT_EQ(store.revision, r + 3);
}

TEST(BookmarkStore, MovingAFolderRefusesItsOwnSubtree) {
  BookmarkStore store;
  const std::uint32_t a = *create_bookmark_folder(store, "a", std::nullopt);
  const std::uint32_t b = *create_bookmark_folder(store, "b", a);
  const std::uint32_t c = *create_bookmark_folder(store, "c", b);
  const std::uint32_t d = *create_bookmark_folder(store, "d", a);
  // The ids come level by level, starting with the folder itself: a, its children b and d, then c
  // from under b.
  EXPECT_EQ(bookmark_folder_subtree_ids(store.folders, a), (std::vector<std::uint32_t>{a, b, d, c}));

  const std::uint64_t r = store.revision;
  // Moving a under its child, its grandchild or itself would cut the subtree loose from the top
  // level. Folder 99 does not exist, and d is already last in a, so those two change nothing
  // either.
  EXPECT_FALSE(move_bookmark_folder(store, a, b, std::nullopt));
  EXPECT_FALSE(move_bookmark_folder(store, a, c, std::nullopt));
  EXPECT_FALSE(move_bookmark_folder(store, a, a, std::nullopt));
  EXPECT_FALSE(move_bookmark_folder(store, a, 99, std::nullopt));
  EXPECT_FALSE(move_bookmark_folder(store, d, a, std::nullopt));
  EXPECT_EQ(store.revision, r);

  EXPECT_TRUE(move_bookmark_folder(store, d, a, b));
  EXPECT_TRUE(move_bookmark_folder(store, c, std::nullopt, a));
  EXPECT_EQ(shown_rows(store), (std::vector<std::string>{"F c 0 -", "F a 0 -", "F d 1 1", "F b 1 1"}));
  EXPECT_EQ(store.revision, r + 2);
}

TEST(BookmarkStore, FoldingAndChildren) {
  BookmarkStore store;
  const std::uint32_t a = *create_bookmark_folder(store, "a", std::nullopt);
  const std::uint32_t b = *create_bookmark_folder(store, "b", std::nullopt);
  add_bookmark(store, "/x", "", b);

  const std::uint64_t r = store.revision;
  toggle_bookmark_folder(store, a);
  EXPECT_TRUE(store.collapsed.contains(a));
  toggle_bookmark_folder(store, a);
  EXPECT_TRUE(store.collapsed.empty());
  EXPECT_EQ(store.revision, r + 2);
  // Unlike toggling, expanding acts on a folded folder and reports it; on an open one it returns
  // false and leaves the revision alone, so r + 4 comes from the third toggle and the second
  // expand.
  EXPECT_FALSE(expand_bookmark_folder(store, a));
  toggle_bookmark_folder(store, a);
  EXPECT_TRUE(expand_bookmark_folder(store, a));
  EXPECT_EQ(store.revision, r + 4);
}

TEST(BookmarkTreeRows, FoldersThenSubfoldersThenBookmarksByOrder) {
  BookmarkStore store;
  // name, parent, id, order
  store.folders = {{"F", std::nullopt, 1, 0},     {"G", 1, 2, 2},    {"H", 1, 3, 1},
                   {"I", 3, 4, 0},                {"orphan", 99, 5, 1}, {"self", 6, 6, 0},
                   {"loop", 8, 7, 0},             {"pool", 7, 8, 0}, {"empty", std::nullopt, 9, 1}};
  // path, name, folder, order
  store.bookmarks = {{"/b1", "", 1, 5},
                     {"/b2", "", 1, 0},
                     {"/lost", "", 42, 1},
                     {"/in-loop", "", 7, 0},
                     {"/loose", "", std::nullopt, 0}};
  // Siblings are sorted by order, with equal orders kept in stored sequence: H comes before G, and
  // orphan before empty, both with order 1. A missing parent or folder id counts as top level, as
  // with 99 and 42. Folders that are their own ancestor, self and the pair loop and pool, are
  // never reached from the top, so they and /in-loop give no row.
  EXPECT_EQ(shown_rows(store), (std::vector<std::string>{
                                   "F F 0 -", "F H 1 1", "F I 2 3", "F G 1 1", "B /b2 1 1", "B /b1 1 1",
                                   "F orphan 0 -", "F empty 0 -", "B /loose 0 -", "B /lost 0 -"}));
  EXPECT_TRUE(bookmark_tree_rows(BookmarkStore{}).empty());
}

TEST(BookmarkTreeRows, DepthStopsAt255) {
  BookmarkStore store;
  std::optional<std::uint32_t> parent;
  for (int i = 0; i < 300; ++i) parent = create_bookmark_folder(store, "n", parent);
  add_bookmark(store, "/deep", "", parent);
  const auto rows = bookmark_tree_rows(store);
  ASSERT_EQ(rows.size(), 301u);
  EXPECT_EQ(rows[254].depth, 254);
  // Row i is folder i at depth i up to 255; from there on the depth is held at 255, also for the
  // bookmark, which would otherwise be at 300.
  EXPECT_EQ(rows[255].depth, 255);
  EXPECT_EQ(rows[299].depth, 255);
  EXPECT_EQ(rows[300].depth, 255);
  EXPECT_EQ(rows[300].path, "/deep");
}

TEST(SharedBookmarks, StoreRevisionAndRemovedSlot) {
  replace_bookmark_store({});
  add_bookmark(*lock_bookmark_store(), "/a", "", std::nullopt);
  EXPECT_EQ(bookmarks_revision(), 1u);
  EXPECT_EQ(copy_bookmark_store().bookmarks.size(), 1u);

  remember_removed_bookmark({"/first", "", std::nullopt, 0});
  remember_removed_bookmark(*remove_bookmark(*lock_bookmark_store(), "/a"));
  // The slot holds a single bookmark: /a has replaced /first, and taking it empties the slot, so
  // the second take finds nothing.
  EXPECT_EQ(take_removed_bookmark(), (Bookmark{"/a", "", std::nullopt, 0}));
  EXPECT_FALSE(take_removed_bookmark());
  // Leaves an empty shared store for tests that run later in this process; the revision belongs to
  // the store, so it returns to 0 with it.
  replace_bookmark_store({});
  EXPECT_EQ(bookmarks_revision(), 0u);
}

}  // namespace
}  // namespace quorin::store
