/*
 * Tests the pill's geometry for a 1000 × 800 area, with the animation positions set directly and
 * no frames stepped. Expansion moves it from capsule to panel, and appearance lifts it into place.
 */
#include "ui/chrome/transfers/transfer_pill.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TransferRow row_of(std::uint64_t id) {
  TransferRow row;
  row.job = std::make_shared<ops::FileJob>(id, ops::FileJobKind::Copy, "a", "b", 1);
  return row;
}

TEST(TransferPill, GrowsWithExpansionAndRisesAsItAppears) {
  TransferPill pill;
  for (std::uint64_t i = 0; i < 7; ++i) pill.rows.push_back(row_of(i));
  pill.appear.position = 1;
  // Centred and 14 above the bottom edge: (1000 - 232) / 2 = 384 and 800 - 14 - 34 = 752.
  EXPECT_EQ(transfer_pill_rect(pill, 1000, 800), (Rect{384, 752, 232, 34}));
  pill.expansion.position = 1;
  // Five rows at most: 34 + 56 × 5 + 6.
  EXPECT_EQ(transfer_pill_rect(pill, 1000, 800), (Rect{324, 800 - 14 - 320, 352, 320}));
  // The 340 is the panel's 320, the 14 below it and 6 more above it.
  EXPECT_FLOAT_EQ(transfer_pill_reserve(pill, 1000, 800), 800 - 340);
  // Half appeared, the pill sits 5 lower than its final place. Not appeared at all, it reserves
  // nothing and the full 800 remain.
  pill.appear.position = 0.5F;
  EXPECT_FLOAT_EQ(transfer_pill_rect(pill, 1000, 800).y, 800 - 14 - 320 + 5);
  pill.appear.position = 0;
  EXPECT_FLOAT_EQ(transfer_pill_reserve(pill, 1000, 800), 800);
}

TEST(TransferPill, ButtonsOfTheShownRows) {
  TransferPill pill;
  for (std::uint64_t i = 0; i < 6; ++i) pill.rows.push_back(row_of(i));
  pill.expansion.position = 1;
  pill.appear.position = 1;
  const Rect r = transfer_pill_rect(pill, 1000, 800);
  // No row has finished yet, so there is nothing to clear and no button.
  EXPECT_FALSE(transfer_pill_clear_button_rect(pill, r));
  // Row 1 is the first shown of six.
  const TransferRowButtons first = transfer_row_buttons(pill, 1, r);
  EXPECT_FLOAT_EQ(first.cancel.y, r.y + 34 + 4);
  EXPECT_FLOAT_EQ(first.cancel.x + first.cancel.width, r.x + r.width - 14);
  ASSERT_TRUE(first.pause);
  EXPECT_FLOAT_EQ(first.pause->x + first.pause->width + 6, first.cancel.x);
  pill.rows[2].job->set_state_unless_finished(ops::FileJobState::Done);
  EXPECT_TRUE(transfer_pill_clear_button_rect(pill, r));
  const TransferRowButtons done = transfer_row_buttons(pill, 2, r);
  // Row 2 is the second one shown, one row height of 56 further down. Being done, it keeps its
  // cancel button but has no pause button.
  EXPECT_FLOAT_EQ(done.cancel.y, r.y + 34 + 56 + 4);
  EXPECT_FALSE(done.pause);
}

}  // namespace
}  // namespace quorin::ui
