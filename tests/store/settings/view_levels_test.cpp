/*
 * Tests the lists of zoom levels and the lookups built on them: nearest level, icon size class,
 * step for a class, and HD sizes. The setters normalize and store a list, and the lookups then
 * answer from what is stored, so changing a list changes later answers. A step is an index into
 * the icon list, while sizes are in pixels.
 */
#include "store/settings/view_levels.h"

#include <vector>

#include <gtest/gtest.h>

namespace quorin::store {
namespace {

using Levels = std::vector<std::uint16_t>;

// The lists are process-wide; resetting on both sides keeps the tests independent of their order.
class ViewLevelsTest : public ::testing::Test {
 protected:
  ViewLevelsTest() { reset_view_levels(); }
  ~ViewLevelsTest() override { reset_view_levels(); }
};

TEST_F(ViewLevelsTest, PercentListsAlwaysHoldTheBaseLevelAndRefuseValuesOutOfRange) {
  EXPECT_EQ(view_levels(ViewLevelKind::List), (Levels{100, 115, 130}));
  const std::uint64_t before = view_levels_generation();
  EXPECT_TRUE(set_view_levels(ViewLevelKind::List, {150, 80, 150}));
  EXPECT_EQ(view_levels(ViewLevelKind::List), (Levels{80, 100, 150}));
  EXPECT_EQ(view_levels_generation(), before + 1);
  EXPECT_FALSE(set_view_levels(ViewLevelKind::List, {80, 150}));  // the same list once 100 is added
  EXPECT_FALSE(set_view_levels(ViewLevelKind::List, {49}));
  EXPECT_FALSE(set_view_levels(ViewLevelKind::Icons, {100}));  // not a percent list
  // Only the one accepted change counted; the unchanged list and both refused ones did not raise
  // the generation.
  EXPECT_EQ(view_levels_generation(), before + 1);

  EXPECT_FALSE(set_icon_view_levels({}));
  EXPECT_FALSE(set_icon_view_levels({15}));
  EXPECT_TRUE(set_icon_view_levels({64, 16}));
  EXPECT_EQ(view_levels(ViewLevelKind::Icons), (Levels{16, 64}));
}

TEST_F(ViewLevelsTest, TheNearestLevelPrefersTheSmallerOnATieAndIconSizesFallIntoFourClasses) {
  const Levels levels = {100, 115, 130};
  EXPECT_EQ(nearest_level_index(levels, 50), 0U);
  EXPECT_EQ(nearest_level_index(levels, 107), 0U);
  // 108 is 8 away from 100 and 7 from 115, while 107 is 7 and 8 away.
  EXPECT_EQ(nearest_level_index(levels, 108), 1U);
  EXPECT_EQ(nearest_level_index(levels, 999), 2U);
  // An empty list also gives 0, so the result is a valid index only for a list with entries.
  EXPECT_EQ(nearest_level_index({}, 5), 0U);

  // The pairs stand on either side of the class limits at 24, 72 and 152 pixels.
  for (const auto& [pixels, size_class] : std::vector<std::pair<std::uint32_t, std::uint8_t>>{
           {16, 0}, {23, 0}, {24, 1}, {71, 1}, {72, 2}, {151, 2}, {152, 3}, {512, 3}}) {
    EXPECT_EQ(icon_size_class(pixels), size_class) << pixels;
  }
}

TEST_F(ViewLevelsTest, IconStepsOfAClassFallBackToTheEntryNearestTheClassBase) {
  // Default icons list: 16 32 38 45 53 62 72 85 100 118 139 152 178 208 232.
  for (const auto& [size_class, step] :
       std::vector<std::pair<std::uint8_t, std::size_t>>{{0, 0}, {1, 1}, {2, 6}, {3, 11}}) {
    EXPECT_EQ(icon_step_for_class(size_class), step) << int{size_class};
  }
  // No entry here is of class 1 or 2. From 32, 20 is 12 away and 16 is 16 away; from 72, 20 is 52
  // away and 200 is 128.
  ASSERT_TRUE(set_icon_view_levels({16, 20, 200}));
  EXPECT_EQ(icon_step_for_class(1), 1U);  // 20 is nearest to 32
  EXPECT_EQ(icon_step_for_class(2), 1U);  // and to 72
  EXPECT_EQ(icon_step_for_class(3), 2U);
  EXPECT_EQ(icon_level_percent(1), 20);
  EXPECT_EQ(icon_level_percent(99), 200);  // clamped to the last step
}

TEST_F(ViewLevelsTest, SnappingAndHdStepsFollowTheStoredLists) {
  EXPECT_EQ(snap_view_level(ViewLevelKind::Gallery, 107), 100U);
  EXPECT_EQ(snap_view_level(ViewLevelKind::Gallery, 123), 130U);
  EXPECT_EQ(snap_view_level(ViewLevelKind::Icons, 40), 38U);

  EXPECT_TRUE(is_icon_hd_size(232));
  EXPECT_FALSE(is_icon_hd_size(208));
  // Step 14 is 232, the only default HD size; step 13 is 208.
  EXPECT_TRUE(is_hd_icon_step(14));
  EXPECT_TRUE(is_hd_icon_step(50));  // the step is clamped to the last, 232
  EXPECT_FALSE(is_hd_icon_step(13));

  ASSERT_TRUE(set_icon_hd_levels({16, 100}));
  EXPECT_FALSE(is_hd_icon_step(0));  // 16 px is an HD size but below 24 px
  EXPECT_TRUE(is_hd_icon_step(8));
  ASSERT_TRUE(set_icon_hd_levels({}));
  EXPECT_FALSE(is_hd_icon_step(8));
  // With no levels to snap to, the value comes back unchanged.
  EXPECT_EQ(snap_view_level(ViewLevelKind::IconHd, 77), 77U);
}

}  // namespace
}  // namespace quorin::store
