/*
 * Tests a packer that places cells in a square atlas on horizontal shelves. Each shelf keeps its
 * height and the width used so far, and next_y is the first row below the last shelf. A cell goes
 * to the newest shelf that is high enough and has width left; failing that, a new shelf opens at
 * next_y, or the request is refused. Placements depend on all earlier requests, so the order of
 * each list matters.
 */
#include "gpu/shelf_alloc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace quorin::gpu {
namespace {

struct Request {
  std::uint32_t w, h;
  std::optional<ShelfPosition> at;
};

void expect_placements(ShelfAllocator& atlas, std::initializer_list<Request> requests) {
  int i = 0;
  for (const Request& r : requests) {
    EXPECT_EQ(shelf_alloc(atlas, r.w, r.h), r.at) << "request " << i << ": " << r.w << " x " << r.h;
    ++i;
  }
}

TEST(ShelfAlloc, FillsTheNewestFittingShelfFirstAndOpensShelvesBelow) {
  ShelfAllocator atlas(64);
  expect_placements(atlas, {
                               {30, 10, ShelfPosition{0, 0}},
                               {30, 20, ShelfPosition{0, 10}},   // too tall for the first shelf
                               {30, 10, ShelfPosition{30, 10}},  // the newer, taller shelf takes it
                               {10, 5, ShelfPosition{30, 0}},    // 60 + 10 > 64 on the newer one
                               {10, 40, std::nullopt},           // a new shelf would reach 70 > 64
                           });
  // Shelves of 10 and 20 rows end at 30. The first holds 30 + 10 = 40 columns and the second 30 +
  // 30 = 60.
  EXPECT_EQ(atlas.next_y, 30u);
  ASSERT_EQ(atlas.shelves.size(), 2u);
  EXPECT_EQ(atlas.shelves[0].used, 40u);
  EXPECT_EQ(atlas.shelves[1].used, 60u);
}

TEST(ShelfAlloc, ACellAsWideAsTheAtlasTakesAShelfOfItsOwn) {
  ShelfAllocator atlas(64);
  // After two shelves next_y is 16, so the 56-row cell would end at row 72. The last cell fills
  // the second shelf exactly: 1 + 63 = 64.
  expect_placements(atlas, {
                               {64, 8, ShelfPosition{0, 0}},
                               {1, 8, ShelfPosition{0, 8}},
                               {64, 56, std::nullopt},  // only 56 rows left, but the 1-px cell's shelf is 8 high
                               {63, 8, ShelfPosition{1, 8}},
                           });
}

TEST(ShelfAlloc, RefusesCellsLargerThanTheAtlasAndLeavesItUntouched) {
  constexpr auto kMax = std::numeric_limits<std::uint32_t>::max();
  // The huge values would wrap in 32-bit sums: 10 + kMax is 9, which would look like a fit.
  for (const auto& [w, h] : {std::pair{65u, 1u}, {1u, 65u}, {kMax, 1u}, {1u, kMax}, {kMax, kMax}}) {
    ShelfAllocator atlas(64);
    ASSERT_TRUE(shelf_alloc(atlas, 10, 10));
    EXPECT_EQ(shelf_alloc(atlas, w, h), std::nullopt) << w << " x " << h;
    EXPECT_EQ(atlas.shelves.size(), 1u);
    EXPECT_EQ(atlas.shelves[0].used, 10u) << "no shelf may be widened past the edge";
    EXPECT_EQ(atlas.next_y, 10u);
  }
}

TEST(ShelfAlloc, NoCellEverReachesPastTheAtlas) {
  ShelfAllocator atlas(100);
  for (std::uint32_t i = 0; i < 500; ++i) {
    // A fixed sequence of widths 1 to 45 and heights 1 to 30, so a failure repeats. Refusals are
    // expected once the atlas fills up; only granted cells are checked.
    const std::uint32_t w = 1 + (i * 37) % 45;
    const std::uint32_t h = 1 + (i * 13) % 30;
    if (auto at = shelf_alloc(atlas, w, h)) {
      EXPECT_LE(at->x + w, 100u);
      EXPECT_LE(at->y + h, 100u);
    }
  }
}

}  // namespace
}  // namespace quorin::gpu
