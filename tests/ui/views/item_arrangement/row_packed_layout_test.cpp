/*
 * Checks the lookups on a finished row layout: the row of an item, an item's offset, and the item
 * whose centre lies nearest an x. The rows are written by hand, so nothing here depends on how
 * they get packed.
 */
#include "ui/views/item_arrangement/row_packed_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorin::ui {
namespace {

TEST(RowPackedLayout, RowOfAnItem) {
  // A row gives its first item, item count, top and height, so the second holds items 5 to 8. Item
  // 500 lies past them all and takes the last row.
  const std::vector<PackedRow> rows = {{0, 5, 0, 40}, {5, 4, 48, 40}, {9, 6, 96, 40}};
  const struct {
    std::size_t item;
    std::size_t row;
  } cases[] = {{0, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {12, 2}, {500, 2}};
  for (const auto& c : cases) EXPECT_EQ(row_of_item(rows, c.item), c.row) << c.item;
  EXPECT_EQ(row_of_item({}, 3), 0u);
  const std::vector<PackedRow> late = {{2, 3, 0, 40}};
  EXPECT_EQ(row_of_item(late, 1), 0u) << "before the first row";
}

TEST(RowPackedLayout, OffsetsAndTheNearestItemOfARow) {
  RowPackedLayout layout{.item_widths = {100, 50, 70, 30}, .gap = 10, .rows = {{0, 2, 0, 40}, {2, 2, 50, 40}}};
  EXPECT_EQ(item_offset_in_row(layout, 1), (ItemOffset{110, 0}));
  // Item 3 is second in its row: 70 + 10 gives x 80.
  EXPECT_EQ(item_offset_in_row(layout, 3), (ItemOffset{80, 50}));
  // Centres 50 and 135: x = 100 is nearer the second.
  EXPECT_EQ(nearest_item_in_row(layout, 0, 100), (NearestItem{1, 35}));
  EXPECT_EQ(nearest_item_in_row(layout, 0, 92.5F), (NearestItem{0, 42.5F})) << "a tie goes to the first";
  EXPECT_EQ(nearest_item_in_row(layout, 7, 10).item, 0u);

  // Widths that are not numbers or run short never crash.
  layout.item_widths = {std::numeric_limits<float>::quiet_NaN(), 50};
  EXPECT_EQ(nearest_item_in_row(layout, 1, 20).item, 2u) << "no widths left for the row: its first item";
  // Missing widths add neither width nor gap, so x stays 0.
  EXPECT_EQ(item_offset_in_row(layout, 3), (ItemOffset{0, 50}));
  EXPECT_TRUE(std::isnan(item_offset_in_row(layout, 1).x));
  EXPECT_EQ(item_offset_in_row(RowPackedLayout{}, 3), (ItemOffset{}));
}

}  // namespace
}  // namespace quorin::ui
