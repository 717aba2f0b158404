#include "ui/views/item_arrangement/masonry_index.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorin::ui {
namespace {

// Two columns: a tall item 0 on the left, short items 1 and 2 on the right,
// item 3 under item 0 and item 4 under item 2.
MasonryIndex two_columns() {
  MasonryIndex index;
  index.rects = {{0, 0, 100, 300}, {108, 0, 100, 100}, {108, 108, 100, 100}, {0, 308, 100, 100}, {108, 216, 100, 50}};
  build_masonry_index(index);
  return index;
}

// The items meeting the band [top, bottom).
std::pair<std::size_t, std::size_t> band(const MasonryIndex& index, float top, float bottom) {
  return {masonry_bound(index, true, index.rects.size(), top), masonry_bound(index, false, index.rects.size(), bottom)};
}

TEST(MasonryIndex, RunningBoundsNeverDecrease) {
  const MasonryIndex index = two_columns();
  EXPECT_EQ(index.max_bottom, (std::vector<float>{300, 300, 300, 408, 408}));
  EXPECT_EQ(index.min_top, (std::vector<float>{0, 0, 108, 216, 216}));
}

TEST(MasonryIndex, BandsFindTheirItemsByBinarySearch) {
  const MasonryIndex index = two_columns();
  using Range = std::pair<std::size_t, std::size_t>;
  EXPECT_EQ(band(index, -50, -10), (Range{0, 0})) << "above everything";
  EXPECT_EQ(band(index, 500, 600), (Range{5, 5})) << "below everything";
  EXPECT_EQ(band(index, 0, 108), (Range{0, 2})) << "item 2 starts exactly at the bottom: left out";
  // The short item 4 comes after items that end higher up; the tall item 0
  // carries their bound to 300, so the band still reaches item 4.
  EXPECT_EQ(band(index, 250, 260), (Range{0, 5}));
  EXPECT_EQ(band(index, 300, 400), (Range{3, 5})) << "item 0 ends exactly at the top: left out";
  EXPECT_EQ(masonry_bound(index, false, 2, 1000), 2u) << "clamped to the limit";
  EXPECT_EQ(masonry_bound(MasonryIndex{}, true, 0, 10), 0u);
  EXPECT_EQ(masonry_rect_at(index.rects, 4), (ItemRect{108, 216, 100, 50}));
  EXPECT_EQ(masonry_rect_at(index.rects, 5), ItemRect{});
}

TEST(MasonryIndex, RectanglesThatAreNotNumbersLeaveTheBoundsAlone) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  MasonryIndex index;
  index.rects = {{0, 0, 10, 50}, {0, nan, 10, 10}, {0, 60, 10, nan}};
  build_masonry_index(index);
  EXPECT_EQ(index.max_bottom, (std::vector<float>{50, 50, 50}));
  EXPECT_EQ(index.min_top, (std::vector<float>{0, 60, 60}));
  EXPECT_EQ(band(index, 40, 70), (std::pair<std::size_t, std::size_t>{0, 3}));
}

}  // namespace
}  // namespace quorin::ui
