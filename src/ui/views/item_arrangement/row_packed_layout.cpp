/*
 * Answers position questions about rows of items with different widths. Item x positions are not
 * stored, so item_offset_in_row and nearest_item_in_row both add up widths and gaps from the row's
 * first item, at a cost that grows with the row. The rows must be sorted by first item, because
 * row_of_item binary-searches them.
 */
#include "ui/views/item_arrangement/row_packed_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorin::ui {

std::size_t row_of_item(std::span<const PackedRow> rows, std::size_t item) {
  // Finds the first row starting after the item and steps back one. With rows starting at 0, 4 and
  // 9, item 5 gives row 2, so the result is 1.
  const auto after = std::upper_bound(rows.begin(), rows.end(), item,
                                      [](std::size_t i, const PackedRow& row) { return i < row.first_item; });
  return after == rows.begin() ? 0 : static_cast<std::size_t>(after - rows.begin()) - 1;
}

ItemOffset item_offset_in_row(const RowPackedLayout& layout, std::size_t item) {
  const std::size_t r = row_of_item(layout.rows, item);
  // Since row_of_item returns 0 for an empty list, this is where a layout without rows ends.
  if (r >= layout.rows.size()) return {};
  const PackedRow& row = layout.rows[r];
  // An item past the known widths gets the x after the last known one instead of reading out of
  // bounds.
  const std::size_t end = std::min(item, layout.item_widths.size());
  float x = 0.0F;
  for (std::size_t i = row.first_item; i < end; ++i) x += layout.item_widths[i] + layout.gap;
  return ItemOffset{.x = x, .y = row.top};
}

NearestItem nearest_item_in_row(const RowPackedLayout& layout, std::size_t row, float x) {
  if (row >= layout.rows.size()) return NearestItem{.item = 0, .distance = std::numeric_limits<float>::infinity()};
  const PackedRow& r = layout.rows[row];
  // A row without usable widths returns this start value, its first item at infinite distance.
  NearestItem best{.item = r.first_item, .distance = std::numeric_limits<float>::infinity()};
  // The sum is made in size_t so that two large 32-bit values cannot wrap.
  const std::size_t end = std::min<std::size_t>(std::size_t{r.first_item} + r.item_count, layout.item_widths.size());
  float left = 0.0F;
  for (std::size_t i = r.first_item; i < end; ++i) {
    const float width = layout.item_widths[i];
    const float distance = std::fabs(left + width / 2.0F - x);
    // A distance that is not a number never wins.
    if (distance < best.distance) best = NearestItem{.item = i, .distance = distance};
    left += width + layout.gap;
  }
  return best;
}

}  // namespace quorin::ui
