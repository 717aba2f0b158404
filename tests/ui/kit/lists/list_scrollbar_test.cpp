/*
 * Checks the geometry of a list's scrollbar, worked out from row counts, the first visible row and
 * the list's rectangle, and that there is none when all rows fit.
 */
#include "ui/kit/lists/list_scrollbar.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

constexpr Rect kRect{10.0F, 20.0F, 200.0F, 300.0F};

TEST(ListScrollbar, NoneWhenEveryRowFitsElseTrackAndThumb) {
  EXPECT_FALSE(list_scrollbar(5, 5, 0, kRect, 24.0F));
  EXPECT_FALSE(list_scrollbar(3, 10, 0, kRect, 24.0F));

  const auto top = list_scrollbar(40, 10, 0, kRect, 24.0F);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->track, (Rect{10.0F + 200.0F - 9.0F, 24.0F, 6.0F, 240.0F}));
  // Ten of 40 rows are visible, so the thumb takes a quarter of the 240-px track.
  EXPECT_EQ(top->thumb, (Rect{201.0F, 24.0F, 6.0F, 60.0F}));
  const auto bottom = list_scrollbar(40, 10, 30, kRect, 24.0F);
  // Row 30 is the last possible first row (40 − 10), so the thumb has used all its 240 − 60 = 180
  // px of travel.
  EXPECT_EQ(bottom->thumb.y, 24.0F + 180.0F);

  // A long list keeps the thumb at 16 px.
  EXPECT_EQ(list_scrollbar(1000, 10, 0, kRect, 24.0F)->thumb.height, 16.0F);
}

}  // namespace
}  // namespace quorin::ui
