#include "fs/rows/row_shaping.h"

#include <gtest/gtest.h>

#include "fs/rows/shaped_row.h"
#include "text/text_layout.h"

namespace quorin::fs {
namespace {

// A tab over generated entries; labels are "shaped" into their text only.
FileTab tab_with(std::size_t n) {
  FileTab tab;
  tab.location = "/home/u";
  for (std::size_t i = 0; i < n; ++i) {
    DirEntry e;
    e.name = "f" + std::to_string(i);
    e.path = "/home/u/" + e.name;
    tab.entries.push_back(e);
    tab.rows.push_back(ViewRow{.match_positions = {}, .entry = static_cast<std::uint32_t>(i), .depth = 0, .score = 0});
  }
  return tab;
}

TabContext counting_context(int& shaped) {
  TabContext ctx;
  ctx.shape_label = [&shaped](std::string_view) {
    ++shaped;
    return std::make_shared<const text::TextLayout>();
  };
  return ctx;
}

TEST(RowShaping, ShapesOnlyWhatIsAskedOnceAndEvictsTheOldestShaped) {
  FileTab tab = tab_with(5000);
  int shaped = 0;
  const TabContext ctx = counting_context(shaped);
  ensure_rows_shaped(tab, ctx, 0, 10, 14);
  EXPECT_TRUE(tab.row_cache[9]);
  EXPECT_FALSE(tab.row_cache[10]);
  const int after_first = shaped;
  ensure_rows_shaped(tab, ctx, 0, 10, 14);
  EXPECT_EQ(shaped, after_first);  // cached rows are not shaped again
  ensure_rows_shaped(tab, ctx, 0, 5000, 14);
  EXPECT_EQ(tab.row_cache_order.size(), kRowCacheCapacity);
  EXPECT_FALSE(tab.row_cache[0]);  // the first 904 shaped were evicted
  EXPECT_FALSE(tab.row_cache[903]);
  EXPECT_TRUE(tab.row_cache[904]);
  // An end beyond the rows shapes up to the last row; a new font size
  // throws everything away.
  ensure_rows_shaped(tab, ctx, 4990, 9999, 16);
  EXPECT_EQ(tab.row_cache_order.size(), 10u);
  EXPECT_TRUE(tab.row_cache[4999]);
}

TEST(RowShaping, SecondLineIsTheFolderBelowTheTabs) {
  FileTab tab = tab_with(0);
  DirEntry own, child, sibling;
  own.path = "/home/u/a.txt";
  child.path = "/home/u/sub/deeper/b.txt";
  sibling.path = "/home/user2/c.txt";
  tab.entries = {own, child, sibling};
  EXPECT_EQ(entry_secondary_path(tab, 0), "");
  EXPECT_EQ(entry_secondary_path(tab, 1), "sub/deeper");
  EXPECT_EQ(entry_secondary_path(tab, 2), "");
  EXPECT_EQ(entry_secondary_path(tab, 7), "");
}

}  // namespace
}  // namespace quorin::fs
