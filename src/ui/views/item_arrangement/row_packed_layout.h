#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorin::ui {

// One row of items packed side by side: its first item, how many items it
// holds, its top and its height.
struct PackedRow {
  std::uint32_t first_item = 0;
  std::uint32_t item_count = 0;
  float top = 0.0F;
  float height = 0.0F;
  bool operator==(const PackedRow&) const = default;
};

// Items of different widths packed into rows (the justified rows of the
// icons view): the item widths in item order, the gap between neighbours
// of a row and the rows in order.
struct RowPackedLayout {
  std::vector<float> item_widths;
  float gap = 0.0F;
  std::vector<PackedRow> rows;
};

// The last row whose first item is at or before the item; 0 when there are
// no rows or the item lies before the first row.
std::size_t row_of_item(std::span<const PackedRow> rows, std::size_t item);

// Where an item starts: x from its row's left edge (the widths and gaps of
// the items before it in the row), y its row's top; (0, 0) when its row
// does not exist.
struct ItemOffset {
  float x = 0.0F;
  float y = 0.0F;
  bool operator==(const ItemOffset&) const = default;
};
ItemOffset item_offset_in_row(const RowPackedLayout& layout, std::size_t item);

// The item of a row whose centre is nearest to x (the first of equally near
// ones) and that distance; item 0 for a row that does not exist.
struct NearestItem {
  std::size_t item = 0;
  float distance = 0.0F;
  bool operator==(const NearestItem&) const = default;
};
NearestItem nearest_item_in_row(const RowPackedLayout& layout, std::size_t row, float x);

}  // namespace quorin::ui
