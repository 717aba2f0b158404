#include "ui/views/item_arrangement/grid_layout.h"

#include <gtest/gtest.h>

#include <limits>

#include "store/settings/settings_reset.h"
#include "store/settings/view_levels.h"

namespace quorin::ui {
namespace {

// Icon sizes 16, 60 and 160 px: level 1 gives cells 100 × 104, level 2 a
// base of 160 for the arrangements. Headers are 14 + 12 high.
class GridLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store::reset_all_settings_for_tests();
    ASSERT_TRUE(store::set_icon_view_levels({16, 60, 160}));
  }
  void TearDown() override { store::reset_all_settings_for_tests(); }

  // A tab of `count` rows whose entries show images of the given sizes
  // (cycled).
  static Tab tab_of(std::size_t count, std::vector<std::pair<std::uint16_t, std::uint16_t>> images = {{0, 0}}) {
    Tab tab;
    tab.location = "/f";
    for (std::size_t i = 0; i < count; ++i) {
      fs::DirEntry entry;
      entry.image_width = images[i % images.size()].first;
      entry.image_height = images[i % images.size()].second;
      tab.entries.push_back(entry);
      tab.rows.push_back(fs::ViewRow{.match_positions = {}, .entry = static_cast<std::uint32_t>(i), .depth = 0, .score = 0});
    }
    tab.view_mode = fs::ViewMode::Icons;
    tab.shown_icon_level = 1.0F;
    return tab;
  }

  // 6 items, then 3: four columns of 100 in 424 px.
  static Tab grouped_tab() {
    Tab tab = tab_of(9);
    tab.groups = {fs::RowGroup{fs::GroupKey::date(5), 0, 6, 6, false}, fs::RowGroup{fs::GroupKey::date(4), 6, 3, 3, false}};
    return tab;
  }
};

TEST_F(GridLayoutTest, UniformGridWithGroups) {
  const Tab tab = grouped_tab();
  const GridLayout g = grid_layout(tab, 424);
  ASSERT_EQ(g.kind, GridKind::Uniform);
  EXPECT_EQ(g.columns, 4u);
  EXPECT_EQ(g.cell_width, 100);
  EXPECT_EQ(g.cell_height, 104);
  EXPECT_EQ(std::vector<float>(g.group_tops().begin(), g.group_tops().end()), (std::vector<float>{0, 234}));
  EXPECT_EQ(g.total_height(), 364);
  EXPECT_EQ(g.item_origin(5), (GridPoint{100, 130}));
  EXPECT_EQ(g.item_origin(6), (GridPoint{0, 260}));
  EXPECT_EQ(g.item_extent(6), (GridPoint{100, 104}));
  EXPECT_EQ(g.group_at(233), 0u);
  EXPECT_EQ(g.group_at(234), 1u);
  EXPECT_EQ(g.group_at(-1), std::nullopt);
  EXPECT_EQ(g.group_of_item(6), 1u);
  EXPECT_EQ(g.group_header_y(1), 234);
  EXPECT_EQ(g.grid_visible_range(0, 130), (RowRange{0, 4}));
  EXPECT_EQ(g.grid_visible_range(240, 300), (RowRange{6, 9}));
  EXPECT_EQ(g.grid_visible_range(300, 300), RowRange{});
}

TEST_F(GridLayoutTest, ItemBoundariesAgreeWithAScanOfEveryItem) {
  Tab tab = tab_of(20);
  tab.groups = {fs::RowGroup{fs::GroupKey::date(5), 0, 6, 6, false}, fs::RowGroup{fs::GroupKey::date(4), 6, 5, 5, true},
                fs::RowGroup{fs::GroupKey::date(3), 6, 0, 0, false}, fs::RowGroup{fs::GroupKey::date(2), 6, 14, 14, false}};
  const GridLayout g = grid_layout(tab, 424);
  for (float y = -10.0F; y < g.total_height() + 20.0F; y += 0.5F) {
    std::size_t ended = 0;
    std::size_t started = 0;
    for (std::size_t i = 0; i < g.item_count; ++i) {
      const float top = g.item_origin(i).y;
      ended += top + g.cell_height <= y ? 1 : 0;
      started += top < y ? 1 : 0;
    }
    EXPECT_EQ(g.item_at_y(true, y), ended) << y;
    EXPECT_EQ(g.item_at_y(false, y), started) << y;
  }
}

TEST_F(GridLayoutTest, MovesBetweenRowsAndGroupsOfAUniformGrid) {
  Tab tab = grouped_tab();
  const GridLayout g = grid_layout(tab, 424);
  const struct {
    std::size_t from;
    int direction;
    std::size_t to;
  } moves[] = {
      {5, 1, 7},    // column 1 of the next group
      {6, -1, 4},   // column 0 of the first group's last row
      {7, -1, 5},   // column 1 of the shorter last row
      {2, 1, 5},    // the next row is shorter: its last item
      {1, -1, 0},   // nothing above
      {7, 1, 8},    // nothing below: the last item
      {0, 1, 4},
      {50, -1, 5},  // past the end counts as the last item
  };
  for (const auto& m : moves) EXPECT_EQ(g.move_in_grid(m.from, m.direction), m.to) << m.from << " " << m.direction;

  // A folded group in between is skipped.
  tab.groups = {fs::RowGroup{fs::GroupKey::date(5), 0, 6, 6, false}, fs::RowGroup{fs::GroupKey::date(4), 6, 5, 5, true},
                fs::RowGroup{fs::GroupKey::date(3), 6, 3, 3, false}};
  const GridLayout folded = grid_layout(tab, 424);
  EXPECT_EQ(folded.move_in_grid(5, 1), 7u);
  EXPECT_EQ(folded.move_in_grid(7, -1), 5u);
  EXPECT_EQ(folded.group_of_item(6), 2u);

  // Without groups a move is a row of columns.
  const GridLayout flat = grid_layout(tab_of(9), 424);
  EXPECT_EQ(flat.move_in_grid(5, 1), 8u);
  EXPECT_EQ(flat.move_in_grid(6, 1), 8u);
  EXPECT_EQ(flat.move_in_grid(2, -1), 0u);
  EXPECT_EQ(grid_layout(tab_of(0), 424).move_in_grid(3, 1), 0u);
}

TEST_F(GridLayoutTest, NarrowGridsKeepOneColumn) {
  EXPECT_EQ(grid_columns_for_cell(50, 100, 1), (GridColumns{1, 26}));
  EXPECT_EQ(grid_columns_for_cell(-10, 100, 1), (GridColumns{1, 0}));
  EXPECT_EQ(grid_columns_for_cell(std::numeric_limits<float>::quiet_NaN(), 100, 1).columns, 1u);
  EXPECT_EQ(grid_columns_for_cell(1e30F, 100, 1).columns, 1000000000u);
  EXPECT_EQ(grid_columns(424, 1.0F), (GridColumns{4, 400}));
  EXPECT_EQ(grid_layout(tab_of(5), 30).columns, 1u);
}

TEST_F(GridLayoutTest, AnOpeningGroupHidesPartOfItsItems) {
  Tab tab = grouped_tab();
  tab.group_animation = GroupFoldAnimation{.folder = "/f", .key = fs::GroupKey::date(5), .progress = 0.5F, .target = 1.0F};
  const GridLayout g = grid_layout(tab, 424);
  ASSERT_TRUE(g.collapse.active);
  EXPECT_EQ(g.collapse.top, 26);
  EXPECT_EQ(g.collapse.shown, 104);
  EXPECT_EQ(g.collapse.hidden, 104);
  EXPECT_EQ(g.shown_height(), 364 - 104);
  EXPECT_EQ(g.item_origin(6), (GridPoint{0, 156}));
  EXPECT_EQ(g.group_header_y(1), 130) << "the next header lands on the cut";
  EXPECT_EQ(g.split_range(0, 9), (SplitRange{0, 4, 6, 9}));
  EXPECT_EQ(g.grid_visible_range(140, 200), (RowRange{6, 9})) << "below the cut, in layout terms past the group";
}

TEST_F(GridLayoutTest, JustifiedRowsAreCachedInTheTabByTheirKey) {
  Tab tab = tab_of(6, {{300, 200}});
  tab.view_variant = kJustifiedVariant;
  tab.shown_icon_level = 2.0F;
  const GridLayout first = grid_layout(tab, 1000);
  ASSERT_EQ(first.kind, GridKind::JustifiedRows);
  ASSERT_TRUE(first.rebuilt);
  remember_arrangement(tab, first);

  const GridLayout again = grid_layout(tab, 1000);
  EXPECT_FALSE(again.rebuilt);
  EXPECT_EQ(again.arrangement, first.arrangement);
  EXPECT_TRUE(grid_layout(tab, 999).rebuilt) << "another width";
  tab.layout_generation += 1;
  EXPECT_TRUE(grid_layout(tab, 1000).rebuilt) << "the rows were rebuilt";
  tab.layout_generation -= 1;
  tab.shown_icon_level = 1.5F;
  EXPECT_TRUE(grid_layout(tab, 1000).rebuilt) << "another icon level";

  // Rows of four items 158.7 high (widths 238), then two at the base of 160.
  const float h = 952.0F / 6.0F;
  EXPECT_FLOAT_EQ(first.item_origin(5).x, 248);
  EXPECT_FLOAT_EQ(first.item_origin(5).y, h + 40);
  EXPECT_FLOAT_EQ(first.item_extent(1).y, h + 32);
  EXPECT_EQ(first.item_extent(6), GridPoint{});
  EXPECT_FLOAT_EQ(first.total_height(), h + 40 + 192);
  EXPECT_EQ(first.grid_visible_range(0, 10), (RowRange{0, 4}));
  EXPECT_EQ(first.grid_visible_range(195, 200), (RowRange{4, 6}));
  EXPECT_EQ(first.move_in_grid(1, 1), 5u) << "the item below nearest to the centre";
  EXPECT_EQ(first.move_in_grid(5, -1), 1u);
  EXPECT_EQ(first.move_in_grid(5, 1), 5u);
  EXPECT_EQ(first.move_in_grid(0, -1), 0u);

  // Icons too small for pictures draw a plain grid.
  tab.shown_icon_level = 0.0F;
  EXPECT_EQ(grid_layout(tab, 1000).kind, GridKind::Uniform);
  tab.view_variant = 9;
  tab.shown_icon_level = 2.0F;
  EXPECT_EQ(grid_layout(tab, 1000).kind, GridKind::Uniform) << "an unknown variant is the plain grid";
}

TEST_F(GridLayoutTest, MovesBetweenMasonryItems) {
  // Two columns of 100: item 0 tall on the left, items 1, 2 and 3 on the right.
  Tab tab = tab_of(4, {{100, 200}, {200, 100}, {200, 100}, {100, 100}});
  tab.view_variant = kMasonryVariant;
  const GridLayout g = grid_layout(tab, 232);
  ASSERT_EQ(g.kind, GridKind::ItemRects);
  EXPECT_EQ(g.item_origin(3), (GridPoint{108, 180}));
  EXPECT_EQ(g.item_extent(3), (GridPoint{100, 132}));
  const struct {
    std::size_t from;
    int direction;
    std::size_t to;
  } moves[] = {
      {1, -1, 0},  // nothing above: the first item
      {1, 1, 2},   // straight below
      {0, 1, 2},   // nothing straight below: the nearest, then the nearest sideways
      {3, -1, 2},  // straight above, the smaller gap
      {3, 1, 3},   // nothing below: the last item
  };
  for (const auto& m : moves) EXPECT_EQ(g.move_in_grid(m.from, m.direction), m.to) << m.from << " " << m.direction;
  EXPECT_EQ(g.grid_visible_range(100, 185), (RowRange{0, 4}));
  EXPECT_EQ(g.grid_visible_range(240, 400), (RowRange{3, 4}));
}

}  // namespace
}  // namespace quorin::ui
