#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quorin::ui {

// An item's rectangle in layout space.
struct ItemRect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;
  bool operator==(const ItemRect&) const = default;
};

// Items placed in columns (masonry, mosaic) are not in top-to-bottom order,
// so the rectangles carry two running bounds that are: `max_bottom[i]` the
// lowest bottom among items 0..i and `min_top[i]` the highest top among
// items i..last. Both never decrease, so a band query is a binary search.
struct MasonryIndex {
  std::vector<ItemRect> rects;
  std::vector<float> max_bottom;
  std::vector<float> min_top;
};

// Fills both bounds from the rectangles; a bottom or top that is not a
// number leaves the running bound as it was.
void build_masonry_index(MasonryIndex& index);

// from_top: the number of items whose running bottom is at or above y (the
// first item that can reach below y). Otherwise: the number of items whose
// running top is above y, at most `limit` (the end of the items that start
// above y). The items meeting the band [top, bottom) are those from
// masonry_bound(true, _, top) up to masonry_bound(false, count, bottom).
std::size_t masonry_bound(const MasonryIndex& index, bool from_top, std::size_t limit, float y);

// The rectangle at an index; all zero past the end.
ItemRect masonry_rect_at(std::span<const ItemRect> rects, std::size_t index);

}  // namespace quorin::ui
