#include "ui/kit/geometry/wrap_index.h"

#include <gtest/gtest.h>

#include <string>

namespace quorin::ui {
namespace {

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(WrapIndex, CountsRowsByColumnsAndRebuildsOnlyForHalfAPixel) {
  WrappedTextState view;
  view.lines = {repeat("中", 10), "", "abcdefgh", "abcdefghi"};
  view.first_row = 7;
  view.row_offset = 3;
  // 80 px of 10-px characters: 8 columns.
  ASSERT_TRUE(update_wrap_index(view, true, 80, 10));
  ASSERT_TRUE(view.index);
  const WrapIndex& index = *view.index;
  EXPECT_EQ(index.columns, 8.0F);
  EXPECT_EQ(index.widths, (std::vector<std::uint16_t>{20, 0, 8, 9}));
  EXPECT_EQ(index.rows, (std::vector<std::uint16_t>{3, 1, 1, 2}));  // 10 CJK characters take 3 rows
  EXPECT_EQ(index.total_rows, 7U);
  EXPECT_EQ(index.block_rows, (std::vector<std::uint32_t>{7}));
  EXPECT_EQ(view.first_row, 0U);
  EXPECT_EQ(view.row_offset, 0.0F);

  view.first_row = 2;
  EXPECT_FALSE(update_wrap_index(view, true, 80.3F, 10));  // 0.3 px keeps the rows
  EXPECT_EQ(view.first_row, 2U);
  view.index->lookup = WrapRowLookup{.row = 4, .line = 2, .row_in_line = 0};
  EXPECT_TRUE(update_wrap_index(view, true, 80.6F, 10));  // 0.6 px counts them again
  EXPECT_EQ(view.width, 80.6F);
  EXPECT_FALSE(view.index->lookup);
  EXPECT_EQ(view.first_row, 0U);

  // Four columns: the rows are counted again from the stored widths.
  EXPECT_TRUE(update_wrap_index(view, true, 40, 10));
  EXPECT_EQ(view.index->rows, (std::vector<std::uint16_t>{5, 1, 2, 3}));
  EXPECT_EQ(view.index->total_rows, 11U);

  // Stopping wraps drops the index; not wrapping and staying so changes nothing.
  EXPECT_TRUE(update_wrap_index(view, false, 40, 10));
  EXPECT_FALSE(view.wrap);
  EXPECT_FALSE(view.index);
  EXPECT_FALSE(update_wrap_index(view, false, 90, 10));
}

TEST(WrapIndex, BlocksOf512LinesAndTheLimits) {
  WrappedTextState view;
  view.lines.assign(1030, "ab");
  view.lines[1029] = std::string(70000, 'x');  // wider than 65,535 columns
  // A character width below 1 counts as 1; the columns are at least 1.
  ASSERT_TRUE(update_wrap_index(view, true, 0.5F, 0));
  const WrapIndex& index = *view.index;
  EXPECT_EQ(index.columns, 1.0F);
  EXPECT_EQ(index.widths[1029], 65535);
  EXPECT_EQ(index.rows[1029], 65535);
  EXPECT_EQ(index.block_rows, (std::vector<std::uint32_t>{512 * 2, 512 * 2, 5 * 2 + 65535}));
  EXPECT_EQ(index.total_rows, 1029U * 2 + 65535);
}

}  // namespace
}  // namespace quorin::ui
