/*
 * Checks the record that animates the details columns: for each column kind it holds a drawn
 * position and width beside a target position and width. A reset puts drawn and target places
 * together, a new layout or column set moves the targets only, and repeated steps bring the drawn
 * values to them. The later tests go through a Pane, where changing the set or dropping a
 * reordered column starts the motion and the layout supplies its targets.
 */
#include "ui/views/details/column_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/views/file_view/pane.h"

namespace quorin::ui {
namespace {

// Slots are indexed by the kind's enum value, not by the order in which columns are shown.
constexpr std::size_t at(ColumnKind kind) { return static_cast<std::size_t>(kind); }

using Slots = std::array<std::optional<float>, store::kColumnKindCount>;

// Kinds that are not listed stay empty, which is not the same as 0: an empty slot has no value at
// all, while 0 is a place or a width to move to.
Slots slots(std::initializer_list<std::pair<ColumnKind, float>> values) {
  Slots out{};
  for (const auto& [kind, value] : values) out[at(kind)] = value;
  return out;
}

TEST(ColumnMotion, ResetApplyAndInitFillTheRecord) {
  ColumnMotion motion;
  // Leftovers of an earlier motion, planted to show that the reset clears the name width, the
  // widths and the target of a kind that is not in the new layout.
  motion.name_width_override = 90.0F;
  motion.widths[0] = 5.0F;
  motion.target_positions[at(ColumnKind::Age)] = 1.0F;

  // Each entry is x, width and kind, with 12 px between columns: 300 + 160 + 12 = 472.
  const std::vector<ColumnPosition> before = {{300, 160, ColumnKind::Date}, {472, 120, ColumnKind::Type}};
  reset_column_layout(motion, before);
  EXPECT_FALSE(motion.name_width_override);
  EXPECT_EQ(motion.positions, slots({{ColumnKind::Date, 300}, {ColumnKind::Type, 472}}));
  EXPECT_EQ(motion.target_positions, motion.positions);
  EXPECT_EQ(motion.widths, Slots{});
  EXPECT_EQ(motion.target_widths, Slots{});

  // New places are targets only; a kind not given keeps its target.
  const std::vector<ColumnPosition> after = {{300, 120, ColumnKind::Type}, {432, 70, ColumnKind::Files}};
  // Date is missing from the new layout and keeps 300 as its target; Type is to move from 472 to
  // 300, and Files gets a target without a drawn position.
  apply_column_widths(motion, after);
  EXPECT_EQ(motion.positions, slots({{ColumnKind::Date, 300}, {ColumnKind::Type, 472}}));
  EXPECT_EQ(motion.target_positions,
            slots({{ColumnKind::Date, 300}, {ColumnKind::Type, 300}, {ColumnKind::Files, 432}}));

  // Hidden kinds and kinds the set does not hold head for 0; a stored width
  // serves before the default; a drawn width already there stays.
  store::ColumnSet set = store::default_column_set(false);
  // This replaces the whole mask, so Folders is the one hidden kind here; Drive gets its 0 for not
  // being in the set.
  set.hidden = *store::column_kind_bit(static_cast<std::uint8_t>(ColumnKind::Folders));
  DetailColumnWidths widths;
  set_detail_column_width(widths, ColumnKind::Size, 140.0F);
  // Stands for a column caught in mid-motion: its drawn 33 must survive while its target becomes
  // 120.
  motion.widths[at(ColumnKind::Type)] = 33.0F;
  init_column_widths(motion, set, widths);
  const Slots expected = slots({{ColumnKind::Date, 160},
                                {ColumnKind::Type, 120},
                                {ColumnKind::Folders, 0},
                                {ColumnKind::Files, 70},
                                {ColumnKind::Size, 140},
                                {ColumnKind::Drive, 0},
                                {ColumnKind::Age, 84}});
  EXPECT_EQ(motion.target_widths, expected);
  Slots drawn = expected;
  drawn[at(ColumnKind::Type)] = 33.0F;
  EXPECT_EQ(motion.widths, drawn);
}

TEST(ColumnMotion, StepsSlideEveryValueToItsTargetAndThenRest) {
  ColumnMotion motion;
  motion.positions = slots({{ColumnKind::Date, 300}, {ColumnKind::Type, 472}});
  motion.target_positions = slots({{ColumnKind::Date, 432}, {ColumnKind::Type, 300}, {ColumnKind::Files, 600}});
  motion.widths = slots({{ColumnKind::Date, 160}, {ColumnKind::Type, 120}});
  motion.target_widths = slots({{ColumnKind::Date, 0}, {ColumnKind::Type, 120}, {ColumnKind::Files, 70}});
  motion.name_width_override = 100.0F;

  // A step covers a quarter of the remaining way: 300 + (432 - 300) * 0.25 = 333 for the position,
  // 160 * 0.75 = 120 for the shrinking width, and 100 + 100 * 0.25 = 125 for the name column,
  // whose target is the 200 passed in.
  EXPECT_TRUE(step_column_motion(motion, 200.0F, 0.25F, 0.5F));
  EXPECT_FLOAT_EQ(*motion.positions[at(ColumnKind::Date)], 333.0F);
  EXPECT_FLOAT_EQ(*motion.widths[at(ColumnKind::Date)], 120.0F);
  EXPECT_FLOAT_EQ(*motion.name_width_override, 125.0F);
  // A kind with a target but nothing drawn yet is left to the layout.
  EXPECT_FALSE(motion.positions[at(ColumnKind::Files)]);

  // Counts the step already taken above. The limit turns a motion that never settles into a
  // failure instead of a hang.
  int frames = 1;
  while (step_column_motion(motion, 200.0F, 0.25F, 0.5F)) ASSERT_LT(++frames, 100);
  // Compared exactly: the values must land on their targets, not merely come near. Files still has
  // no drawn position or width.
  EXPECT_EQ(motion.positions, slots({{ColumnKind::Date, 432}, {ColumnKind::Type, 300}}));
  EXPECT_EQ(motion.widths, slots({{ColumnKind::Date, 0}, {ColumnKind::Type, 120}}));
  EXPECT_EQ(*motion.name_width_override, 200.0F);

  // At rest a step changes nothing.
  const ColumnMotion rested = motion;
  EXPECT_FALSE(step_column_motion(motion, 200.0F, 0.25F, 0.5F));
  EXPECT_EQ(motion.positions, rested.positions);
  EXPECT_EQ(motion.widths, rested.widths);
}

// Gives a pane the widths that a layout would have left in it. Without them a set change starts no
// motion, as the fresh pane further down shows. The name column is fitted last because it depends
// on the set and the full width.
Pane laid_out_pane() {
  Pane pane;
  pane.columns = store::default_column_set(false);
  pane.columns_width = 900.0F;
  pane.name_column_width = fit_name_column(pane.columns, pane.column_widths, pane.columns_width);
  return pane;
}

TEST(ColumnMotion, ASetChangeMovesFromTheOldPlacesToTheNewOnes) {
  Pane pane = laid_out_pane();
  // Taken before the change, since the layout is computed from the pane's current set.
  const DetailColumnLayout old_layout = pane_column_layout(pane);
  store::ColumnSet without_type = pane.columns;
  without_type.hidden = *store::column_kind_bit(static_cast<std::uint8_t>(ColumnKind::Type));

  change_pane_column_set(pane, without_type);
  ASSERT_TRUE(pane.column_motion);
  const ColumnMotion& motion = *pane.column_motion;
  const DetailColumnLayout new_layout = pane_column_layout(pane);
  for (const ColumnPosition& c : old_layout.columns) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(motion.positions[at(c.kind)], c.x);  // drawn where they stood
  }
  for (const ColumnPosition& c : new_layout.columns) EXPECT_EQ(motion.target_positions[at(c.kind)], c.x);
  // The hidden column shrinks from its full width where it stands.
  EXPECT_EQ(motion.widths[at(ColumnKind::Type)], 120.0F);
  EXPECT_EQ(motion.target_widths[at(ColumnKind::Type)], 0.0F);

  // Shown again halfway: the motion goes on from where it is.
  step_column_motion(*pane.column_motion, pane.name_column_width, 0.5F, 0.5F);
  // Half of the way from 120 to 0, so 60. The set change that follows must keep this drawn width
  // and only turn the target back to 120.
  const float halfway = *pane.column_motion->widths[at(ColumnKind::Type)];
  change_pane_column_set(pane, store::default_column_set(false));
  EXPECT_EQ(pane.column_motion->widths[at(ColumnKind::Type)], halfway);
  EXPECT_EQ(pane.column_motion->target_widths[at(ColumnKind::Type)], 120.0F);
  // The default set is back, so the targets are the places of the first layout again.
  for (const ColumnPosition& c : old_layout.columns) EXPECT_EQ(pane.column_motion->target_positions[at(c.kind)], c.x);

  // A pane never laid out just takes the set.
  Pane fresh;
  change_pane_column_set(fresh, without_type);
  EXPECT_EQ(fresh.columns, without_type);
  EXPECT_FALSE(fresh.column_motion);
}

TEST(ColumnMotion, AReorderedColumnGlidesFromWhereItWasDropped) {
  Pane pane = laid_out_pane();
  // The order changes before the motion starts, so that the targets come from the new layout while
  // Size is drawn from its drop point at 640.
  store::move_column(pane.columns, ColumnKind::Size, ColumnKind::Date);
  start_column_reorder_motion(pane, ColumnKind::Size, 640.0F);
  ASSERT_TRUE(pane.column_motion);
  for (const ColumnPosition& c : pane_column_layout(pane).columns) {
    EXPECT_EQ(pane.column_motion->target_positions[at(c.kind)], c.x);
  }
  EXPECT_EQ(pane.column_motion->positions[at(ColumnKind::Size)], 640.0F);
  // With a motion passed in, the drawn place of a column comes from the record and not from the
  // layout; no column is being dragged here.
  const DetailColumnPositions drawn = detail_column_positions(pane.columns, pane.column_widths, &*pane.column_motion,
                                                              kNoDraggedColumn, 900, pane.name_column_width, 0);
  const auto size = std::find_if(drawn.columns.begin(), drawn.columns.end(),
                                 [](const ColumnPosition& c) { return c.kind == ColumnKind::Size; });
  ASSERT_NE(size, drawn.columns.end());
  EXPECT_EQ(size->x, 640.0F);
}

}  // namespace
}  // namespace quorin::ui
