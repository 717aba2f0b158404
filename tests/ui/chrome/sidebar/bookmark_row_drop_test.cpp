#include "ui/chrome/sidebar/bookmark_row_drop.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_reset.h"

namespace quorin::ui {
namespace {

// Folder A (open) holding a1, folder B (folded) holding b1, then t1 and t2
// at the top level. The shown rows: A, a1, B, t1, t2.
class BookmarkRowDropTest : public ::testing::Test {
 protected:
  BookmarkRowDropTest() { reset_store(); }
  ~BookmarkRowDropTest() override {
    store::replace_bookmark_store({});
    store::reset_all_settings_for_tests();
  }

  void reset_store() {
    store::reset_all_settings_for_tests();
    store::BookmarkStore s;
    a = *store::create_bookmark_folder(s, "A", std::nullopt);
    b = *store::create_bookmark_folder(s, "B", std::nullopt);
    store::add_bookmark_to_folder(s, "/x/a1", a);
    store::add_bookmark_to_folder(s, "/x/b1", b);
    store::add_bookmark_to_folder(s, "/x/t1", std::nullopt);
    store::add_bookmark_to_folder(s, "/x/t2", std::nullopt);
    store::toggle_bookmark_folder(s, b);
    store::replace_bookmark_store(s);
  }

  // The rows as the sidebar shows them: a folded folder's content hidden.
  std::vector<store::BookmarkTreeRow> shown_rows() {
    const store::BookmarkStore s = store::copy_bookmark_store();
    std::vector<store::BookmarkTreeRow> shown;
    std::optional<std::uint8_t> hidden_below;
    for (const store::BookmarkTreeRow& row : store::bookmark_tree_rows(s)) {
      if (hidden_below && row.depth > *hidden_below) continue;
      hidden_below.reset();
      shown.push_back(row);
      if (row.kind == store::BookmarkRowKind::folder && s.collapsed.contains(row.id)) hidden_below = row.depth;
    }
    return shown;
  }
  // The whole tree, one word per row, a dot per level.
  static std::string tree() {
    std::string out;
    for (const store::BookmarkTreeRow& row : store::bookmark_tree_rows(store::copy_bookmark_store())) {
      if (!out.empty()) out += ' ';
      out += std::string(row.depth, '.') + (row.kind == store::BookmarkRowKind::folder ? row.name : row.path.substr(3));
    }
    return out;
  }

  std::uint32_t a = 0, b = 0;
};

TEST_F(BookmarkRowDropTest, DropsLandBeforeAfterOrInsideRows) {
  using M = BookmarkDropMode;
  struct Case {
    const char* what;
    bool folder;  // drag folder B, else bookmark t2
    M mode;
    std::size_t row;
    bool moved;
    const char* tree;
  };
  const Case cases[] = {
      {"after an open folder: first inside it", false, M::After, 0, true, "A .t2 .a1 B .b1 t1"},
      {"after a folded folder: after it, same parent", false, M::After, 2, true, "A .a1 B .b1 t2 t1"},
      {"before a bookmark", false, M::Before, 3, true, "A .a1 B .b1 t2 t1"},
      {"into a folder", false, M::Into, 2, true, "A .a1 B .b1 .t2 t1"},
      {"into a bookmark row", false, M::Into, 3, false, "A .a1 B .b1 t1 t2"},
      {"a folder after an open folder", true, M::After, 0, true, "A .B ..b1 .a1 t1 t2"},
      {"a folder before a bookmark: after the folders", true, M::Before, 3, false, "A .a1 B .b1 t1 t2"},
      {"past the last row", false, M::Before, 9, false, "A .a1 B .b1 t1 t2"},
  };
  for (const Case& c : cases) {
    reset_store();
    const BookmarkRef dragged = c.folder ? BookmarkRef{b} : BookmarkRef{std::string("/x/t2")};
    EXPECT_EQ(drop_bookmark_on_row(shown_rows(), dragged, c.mode, c.row), c.moved) << c.what;
    EXPECT_EQ(tree(), c.tree) << c.what;
  }
  // Dropping into a folded folder opens it.
  reset_store();
  ASSERT_TRUE(drop_bookmark_on_row(shown_rows(), BookmarkRef{std::string("/x/t1")}, M::Into, 2));
  EXPECT_FALSE(store::copy_bookmark_store().collapsed.contains(b));
}

TEST_F(BookmarkRowDropTest, RowPositionsAndDepthScans) {
  const std::vector<store::BookmarkTreeRow> rows = shown_rows();
  using Position = std::optional<std::optional<std::uint32_t>>;
  EXPECT_EQ(bookmark_row_position(rows, 1), Position(a));
  EXPECT_EQ(bookmark_row_position(rows, 3), Position(std::in_place));
  EXPECT_EQ(bookmark_row_position(rows, 7), std::nullopt);
  // From a1 (depth 1) the scan for a depth-1 folder stops at B (depth 0).
  EXPECT_EQ(next_row_at_depth(rows, 1, 1, true), std::nullopt);
  EXPECT_EQ(next_row_at_depth(rows, 1, 0, false), std::optional<std::size_t>(3));
  EXPECT_EQ(next_row_at_depth(rows, 0, 0, true), std::optional<std::size_t>(0));
}

}  // namespace
}  // namespace quorin::ui
