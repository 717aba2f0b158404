/*
 * Checks the geometry behind the icons view and the column fit: which icon levels count as large,
 * which painter draws them, how thumbnails are scaled, how wide a column becomes and where a
 * group's header sticks. The functions get plain numbers or small hand-built structs, so the tests
 * need no window or folder and share no state. The expected values are worked out by hand, so a
 * changed padding or limit shows up here as a different number.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/columns/fit_column_width.h"
#include "ui/views/icons/icon_cell_geometry.h"
#include "ui/views/icons/icons_view.h"

namespace quorin::ui {
namespace {

// Large levels start at 24 here: 23 is still small, so the answer is index 3. With no large level
// the result is the list's size, 2 for {16, 23}, which is not a valid index.
TEST(IconLevels, FirstLargeLevelAndStepLookup) {
  const std::vector<std::uint16_t> levels = {16, 20, 23, 24, 64};
  EXPECT_EQ(first_large_icon_level(levels), 3u);
  const std::vector<std::uint16_t> small = {16, 23};
  EXPECT_EQ(first_large_icon_level(small), 2u);

  // Steps outside the list clamp to its ends: -3 gives the first level, 16, and 99 the last, 64.
  struct Case { std::int64_t step; std::uint16_t level; };
  for (const Case c : std::array<Case, 4>{{{-3, 16}, {0, 16}, {3, 24}, {99, 64}}}) {
    EXPECT_EQ(icon_level_at(levels, c.step), c.level) << c.step;
  }
}

TEST(IconLevels, SmallLevelsPaintListRowsWhateverTheArrangement) {
  const std::vector<std::uint16_t> levels = {16, 64};
  const ui::IconCellMetrics small = ui::icon_cell_metrics_of(levels, 0.0F, 14.0F, 1.0F);
  const ui::IconCellMetrics large = ui::icon_cell_metrics_of(levels, 1.0F, 14.0F, 1.0F);
  EXPECT_EQ(icon_painter_for(small, ui::GridKind::ItemRects), IconPainter::ListRows);
  EXPECT_EQ(icon_painter_for(small, ui::GridKind::Uniform), IconPainter::ListRows);
  EXPECT_EQ(icon_painter_for(large, ui::GridKind::ItemRects), IconPainter::Arranged);
  EXPECT_EQ(icon_painter_for(large, ui::GridKind::JustifiedRows), IconPainter::Arranged);
  EXPECT_EQ(icon_painter_for(large, ui::GridKind::Uniform), IconPainter::Grid);
}

TEST(Thumbnails, FittedCentredAndRounded) {
  struct Case { float w, h, box_w, box_h; ImageSize drawn; float radius; };
  const std::array<Case, 4> cases{{
      {400, 100, 64, 64, {64, 16}, 2.0F},       // 0.08 x 16 = 1.28, raised to 2
      {100, 400, 64, 64, {16, 64}, 2.0F},
      {1000, 1000, 200, 300, {200, 200}, 10.0F}, // 16 capped at 10
      {4000, 1, 64, 64, {64, 1}, 2.0F},         // never thinner than 1 px
  }};
  for (const Case& c : cases) {
    const ImageSize s = fit_into(c.w, c.h, c.box_w, c.box_h);
    EXPECT_EQ(s, c.drawn) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(thumbnail_radius(s), c.radius);
  }
  // The spare height, 64 - 16 = 48, is halved, so y is 20 + 24 = 44.
  EXPECT_EQ(centred_in(ImageSize{64, 16}, Rect{10, 20, 64, 64}), (Rect{10, 44, 64, 16}));
}

TEST(ColumnFit, MeasuresTheFirst4096EntriesWithinBounds) {
  std::vector<ColumnFitEntry> entries(10000, ColumnFitEntry{.name_width = 150.0F});
  entries[5000].name_width = 2000.0F;  // past the measured entries
  // 150 + 32 + 6 + 1 = 189
  EXPECT_FLOAT_EQ(*fitted_column_width(entries, {}, 1.0F, 14.0F), 189.0F);
  // Index 4095 is the last one measured. A folder adds 14 px to the 39 px of padding: 300 + 39 +
  // 14 = 353.
  entries[4095].name_width = 300.0F;
  entries[4095].folder = true;
  EXPECT_FLOAT_EQ(*fitted_column_width(entries, {}, 1.0F, 14.0F), 353.0F);
  // At half zoom 353 would become 706, which the 600 limit cuts.
  EXPECT_FLOAT_EQ(*fitted_column_width(entries, {}, 0.5F, 14.0F), 600.0F);

  const std::vector<ColumnFitEntry> tiny = {ColumnFitEntry{.name_width = 2.0F}};
  EXPECT_FLOAT_EQ(*fitted_column_width(tiny, {}, 1.0F, 14.0F), 100.0F);
  EXPECT_FLOAT_EQ(*fitted_column_width(tiny, {}, 0.0F, 14.0F), 600.0F);  // zoom floored at 0.01

  // A group header: max(38, title) + 48 + 8 + count + 6 + 1 (+ 1).
  const std::vector<ColumnFitGroup> groups = {ColumnFitGroup{.title_width = 200.0F, .count_width = 20.0F}};
  EXPECT_FLOAT_EQ(*fitted_column_width({}, groups, 1.0F, 14.0F), 284.0F);
  EXPECT_FALSE(fitted_column_width({}, {}, 1.0F, 14.0F));
}

TEST(ColumnFit, NameRoomTakesIconDotsAndArchiveMark) {
  EXPECT_FLOAT_EQ(columns_name_room(false, 0, false, 220, 14), 182.0F);
  EXPECT_FLOAT_EQ(columns_name_room(true, 0, true, 220, 14), 220 - (46 + 20 + 6));
  EXPECT_FLOAT_EQ(columns_name_room(true, 0, false, 30, 14), 0.0F);
}

TEST(GridStickyHeader, PinnedThenPushedUpByTheNextHeader) {
  const std::vector<fs::RowGroup> groups(3);
  ui::GridLayout grid;
  grid.groups = groups;
  grid.group_tops_uniform = {0.0F, 200.0F, 400.0F};
  grid.header_height = 30.0F;
  EXPECT_FALSE(grid_sticky_header(grid, 0.0F));
  struct Case { float scroll; std::size_t group; float y; };
  for (const Case c : std::array<Case, 5>{{{50, 0, 50}, {170, 0, 170}, {185, 0, 170}, {200, 1, 200}, {999, 2, 999}}}) {
    // The header follows the scroll until the next one touches it: at 185 the next top, 200, less
    // the 30 px header leaves 170. At 999 no header comes after group 2, so nothing pushes it.
    const auto sticky = grid_sticky_header(grid, c.scroll);
    ASSERT_TRUE(sticky) << c.scroll;
    EXPECT_EQ(sticky->group, c.group) << c.scroll;
    EXPECT_FLOAT_EQ(sticky->y, c.y) << c.scroll;
  }
  EXPECT_FALSE(grid_sticky_header(ui::GridLayout{}, 50.0F));
}

}  // namespace
}  // namespace quorin::ui
