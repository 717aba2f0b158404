#include "store/settings/view_levels.h"

#include <vector>

#include <gtest/gtest.h>

namespace quorin::store {
namespace {

using Levels = std::vector<std::uint16_t>;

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
  EXPECT_EQ(nearest_level_index(levels, 108), 1U);
  EXPECT_EQ(nearest_level_index(levels, 999), 2U);
  EXPECT_EQ(nearest_level_index({}, 5), 0U);

  for (const auto& [pixels, size_class] : std::vector<std::pair<std::uint32_t, std::uint8_t>>{
           {16, 0}, {23, 0}, {24, 1}, {71, 1}, {72, 2}, {151, 2}, {152, 3}, {512, 3}}) {
    EXPECT_EQ(icon_size_class(pixels), size_class) << pixels;
  }
}

}  // namespace
}  // namespace quorin::store
