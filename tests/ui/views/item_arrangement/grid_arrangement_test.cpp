/*
 * Checks the geometry that arrange_items computes for the justified, masonry and mosaic variants
 * from item aspects, optional groups and the pane's metrics. Justified results are read as packed
 * rows with item widths, the other two as one rectangle per item. The expected numbers share a few
 * constants: 24 px of the width is not usable, gaps are 8 px, and an item is 32 px higher than its
 * picture.
 */
#include "ui/views/item_arrangement/grid_arrangement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorin::ui {
namespace {

// 1000 px wide at spacing 1: 976 px usable; headers 14 + 12 high.
ArrangementMetrics metrics(float width, float base) {
  // Font size and spacing stay fixed, so the tests vary just the width and the base size.
  return ArrangementMetrics{.width = width, .base = base, .font_size = 14.0F, .spacing = 1.0F};
}

TEST(Arrangement, JustifiedRowsFillTheWidthAndTheLastRowKeepsTheBase) {
  // One item would be 650.7 px high, two 322.7, three 213.3, four 158.7:
  // the first at or below the base of 160 closes the row.
  const std::vector<float> aspects(6, 1.5F);
  const GridArrangement a = arrange_items(kJustifiedVariant, aspects, {}, metrics(1000, 160));
  // Four items leave 976 - 3 * 8 = 952 px for pictures, and their aspects add up to 4 * 1.5 = 6,
  // so the shared height is 952 / 6, about 158.7.
  const float h = 952.0F / 6.0F;
  ASSERT_EQ(a.rows.rows.size(), 2u);
  // A row holds its first item, item count, top and height. The second starts one 8 px gap below
  // the first and is 160 + 32 = 192 high.
  EXPECT_EQ(a.rows.rows[0], (PackedRow{0, 4, 0, h + 32}));
  EXPECT_EQ(a.rows.rows[1], (PackedRow{4, 2, h + 32 + 8, 192}));
  EXPECT_FLOAT_EQ(a.rows.item_widths[0], 1.5F * h);
  EXPECT_FLOAT_EQ(a.rows.item_widths[5], 240.0F);
  EXPECT_FLOAT_EQ(a.height, h + 32 + 8 + 192);
  EXPECT_TRUE(a.group_tops.empty());
}

TEST(Arrangement, GroupsGetHeadersAndAFoldedGroupOnlyItsHeader) {
  const std::vector<float> aspects(5, 1.5F);
  // The folded group and the one after it both start at item 3, because folded items take no place
  // in the arrangement: five aspects cover the 3 + 2 open items.
  const std::vector<fs::RowGroup> groups = {fs::RowGroup{fs::GroupKey::date(5), 0, 3, 3, false},
                                        fs::RowGroup{fs::GroupKey::date(4), 3, 2, 2, true},
                                        fs::RowGroup{fs::GroupKey::date(3), 3, 2, 2, false}};
  const GridArrangement a = arrange_items(kJustifiedVariant, aspects, groups, metrics(1000, 160));
  // The first group's row runs from 26 to 26 + 192 = 218, where the folded header starts; 26 px
  // on, at 244, comes the third header, and its row at 270 ends at 462.
  EXPECT_EQ(a.group_tops, (std::vector<float>{0, 218, 244}));
  EXPECT_EQ(a.rows.rows, (std::vector<PackedRow>{{0, 3, 26, 192}, {3, 2, 270, 192}}));
  EXPECT_FLOAT_EQ(a.height, 462);

  const GridArrangement m = arrange_items(kMosaicVariant, aspects, groups, metrics(1000, 160));
  EXPECT_EQ(m.group_tops.size(), 3u);
  EXPECT_EQ(m.group_tops[2], m.group_tops[1] + 26) << "the folded group adds its header only";
  EXPECT_EQ(m.items.rects[3].y, m.group_tops[2] + 26);
  EXPECT_EQ(m.items.rects[3].width, m.items.rects[0].width) << "each group starts its own mosaic with a 2 x 2 block";
}

TEST(Arrangement, MasonryPutsEachItemUnderTheShortestColumn) {
  // 208 px usable, base 60: two columns of 100.
  const std::vector<float> aspects = {0.5F, 2.0F, 2.0F, 1.0F};
  // A column is (208 - 8) / 2 = 100 wide and an item 100 / aspect + 32 high. Item 0 ends at 232 on
  // the left, while the right column reaches 82 and then 172, so items 1 to 3 all go there and the
  // last ends at 180 + 132 = 312.
  const GridArrangement a = arrange_items(kMasonryVariant, aspects, {}, metrics(232, 60));
  EXPECT_EQ(a.items.rects, (std::vector<ItemRect>{{0, 0, 100, 232}, {108, 0, 100, 82}, {108, 90, 100, 82},
                                                  {108, 180, 100, 132}}));
  EXPECT_FLOAT_EQ(a.height, 312);
  EXPECT_EQ(a.items.max_bottom.size(), 4u) << "the band index is built";

  // However narrow the pane, two columns.
  const GridArrangement narrow = arrange_items(kMasonryVariant, aspects, {}, metrics(50, 160));
  EXPECT_EQ(narrow.items.rects[1].x, narrow.items.rects[1].width + 8);
  EXPECT_EQ(narrow.items.rects[1].y, 0);
}

TEST(Arrangement, MosaicOfEightItems) {
  // 432 px usable, base 100: four columns of 102, cells 132 high.
  const std::vector<float> aspects(8, 1.0F);
  // Columns are (432 - 3 * 8) / 4 = 102 wide. A 2 x 2 block spans the gap too: 2 * 102 + 8 = 212
  // by 2 * 132 + 8 = 272. Items 0 and 7 are such blocks, the second at the right edge.
  const GridArrangement a = arrange_items(kMosaicVariant, aspects, {}, metrics(456, 100));
  EXPECT_EQ(a.items.rects, (std::vector<ItemRect>{{0, 0, 212, 272},
                                                  {220, 0, 102, 132},
                                                  {330, 0, 102, 132},
                                                  {220, 140, 102, 132},
                                                  {330, 140, 102, 132},
                                                  {0, 280, 102, 132},
                                                  {110, 280, 102, 132},
                                                  {220, 280, 212, 272}}));
  EXPECT_FLOAT_EQ(a.height, 4 * 140 - 8);
}

TEST(Arrangement, UnusableNumbersNeverCrash) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> aspects = {nan, inf, -1.0F, 0.0F};
  for (const std::uint8_t variant : {kJustifiedVariant, kMasonryVariant, kMosaicVariant}) {
    for (const float width : {nan, inf, -5.0F, 1e30F}) {
      for (const float base : {nan, 0.0F, 72.0F}) {
        // A NaN or infinity that slipped through any step would end up in the total height.
        const GridArrangement a = arrange_items(variant, aspects, {}, metrics(width, base));
        EXPECT_TRUE(std::isfinite(a.height)) << int{variant} << " " << width << " " << base;
      }
    }
  }
  // Unusable aspects count as 1.
  const GridArrangement m = arrange_items(kMasonryVariant, aspects, {}, metrics(232, 60));
  // Items 0 and 3 have aspects NaN and 0; counted as 1, each is 100 + 32 = 132 high in a 100 px
  // column.
  EXPECT_EQ(m.items.rects[0].height, 132);
  EXPECT_EQ(m.items.rects[3].height, 132);
}

}  // namespace
}  // namespace quorin::ui
