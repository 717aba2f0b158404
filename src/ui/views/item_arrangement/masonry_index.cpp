/*
 * Finds which masonry items can meet a vertical band without scanning them all.
 * build_masonry_index derives two non-decreasing arrays from the rectangles, and masonry_bound
 * binary-searches one of them through count_passing. The arrays are not updated on their own, so
 * the build has to run again after the rectangles change and before the next query.
 */
#include "ui/views/item_arrangement/masonry_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorin::ui {

namespace {

// How many leading entries pass a test that holds for a prefix of them.
template <typename Test>
std::size_t count_passing(std::span<const float> entries, Test test) {
  if (entries.empty()) return 0;
  std::size_t index = 0;
  std::size_t width = entries.size();
  // Halves the window while keeping the last passing entry inside it, if there is one. With 3
  // entries of which 2 pass, index goes 0, 1, 1 and the final test makes the result 2.
  while (width > 1) {
    const std::size_t half = width / 2;
    if (test(entries[index + half])) index += half;
    width -= half;
  }
  return index + (test(entries[index]) ? 1 : 0);
}

}  // namespace

void build_masonry_index(MasonryIndex& index) {
  const std::size_t n = index.rects.size();
  index.max_bottom.resize(n);
  index.min_top.resize(n);
  float bottom = std::numeric_limits<float>::lowest();
  for (std::size_t i = 0; i < n; ++i) {
    const float b = index.rects[i].y + index.rects[i].height;
    if (!std::isnan(b)) bottom = std::max(bottom, b);
    index.max_bottom[i] = bottom;
  }
  float top = std::numeric_limits<float>::max();
  // The test comes before the decrement, so the body sees n-1 down to 0 and an empty list skips it
  // without wrapping the unsigned index.
  for (std::size_t i = n; i-- > 0;) {
    const float t = index.rects[i].y;
    if (!std::isnan(t)) top = std::min(top, t);
    index.min_top[i] = top;
  }
}

std::size_t masonry_bound(const MasonryIndex& index, bool from_top, std::size_t limit, float y) {
  // The limit is not applied here: when all bottoms are at or above y the result is the item
  // count.
  if (from_top) return count_passing(index.max_bottom, [y](float bottom) { return bottom <= y; });
  return std::min(count_passing(index.min_top, [y](float top) { return top < y; }), limit);
}

ItemRect masonry_rect_at(std::span<const ItemRect> rects, std::size_t index) {
  return index < rects.size() ? rects[index] : ItemRect{};
}

}  // namespace quorin::ui
