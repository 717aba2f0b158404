#include "ui/views/pane_view/visible_item_ranges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/views/item_arrangement/view_extent.h"
#include "store/settings/settings_reset.h"
#include "store/settings/view_levels.h"

namespace quorin::ui {
namespace {

// Font 14 and spacing 1: 22-px rows; the header band is 30 + 28 + 4 px,
// 84 with the details view's column header line.
class VisibleItemRanges : public ::testing::Test {
 protected:
  VisibleItemRanges() {
    store::reset_all_settings_for_tests();
    store::reset_view_levels();
    tab.rows.resize(100);
  }
  ~VisibleItemRanges() override {
    store::reset_all_settings_for_tests();
    store::reset_view_levels();
  }
  const PaneHeaderMetrics header{.tab_strip = 30, .toolbar_row = 28, .text_line = 22};
  Tab tab;
};

TEST_F(VisibleItemRanges, DetailsWidensTheShownRowsBy8) {
  tab.list_scroll = 440;  // row 20 at the top; 216 px show rows 20 to 29
  EXPECT_EQ(std::get<ui::SplitRange>(visible_item_ranges(tab, 800, 300, 0, header)), (ui::SplitRange{12, 38, 38, 38}));
  tab.list_scroll = 0;
  tab.rows.resize(5);
  EXPECT_EQ(std::get<ui::SplitRange>(visible_item_ranges(tab, 800, 300, 0, header)), (ui::SplitRange{0, 5, 5, 5}));
}

TEST_F(VisibleItemRanges, IconsWidenTheGridsRangeBelowTheBand) {
  tab.view_mode = fs::ViewMode::Icons;
  tab.list_scroll = 300;
  const ui::RowRange shown = ui::icon_view_visible_range(tab, 300, 10, 800, 62);
  ASSERT_GT(shown.start, 8U);
  const auto range = std::get<ui::SplitRange>(visible_item_ranges(tab, 800, 300, 10, header));
  EXPECT_EQ(range.start, shown.start - 8);
  EXPECT_EQ(range.end, std::min<std::size_t>(100, shown.end + 8));
}

TEST_F(VisibleItemRanges, TheGalleryTakesTheItemsAroundItsIndex) {
  tab.view_mode = fs::ViewMode::Gallery;
  tab.gallery_strip_size = 80;  // a 90-px pitch along a bottom strip
  tab.gallery_index = 50;
  // k = ceil(500 / 90) + 2 = 8: 42..59, widened to 34..67.
  EXPECT_EQ(std::get<ui::SplitRange>(visible_item_ranges(tab, 1000, 600, 0, header)), (ui::SplitRange{34, 67, 67, 67}));
  tab.gallery_strip_side = 2;  // along a left strip the labels add 2 + 28 px: k = ceil(500 / 120) + 2 = 7
  EXPECT_EQ(std::get<ui::SplitRange>(visible_item_ranges(tab, 300, 1000, 0, header)), (ui::SplitRange{35, 66, 66, 66}));
  tab.rows.clear();
  EXPECT_EQ(std::get<ui::SplitRange>(visible_item_ranges(tab, 1000, 600, 0, header)), (ui::SplitRange{}));
}

// Ten 20-px rows in every column but the second, which lists two.
ui::ListLayout column_rows(const Tab&, std::size_t column) {
  return ui::ListLayout{.collapse = {}, .groups = {}, .row_count = column == 1 ? 2U : 10U, .row_height = 20.0F,
                        .header_height = 0.0F};
}

TEST_F(VisibleItemRanges, TheColumnsViewListsTheEntriesOfItsVisibleColumnsThenThePreview) {
  tab.view_mode = fs::ViewMode::Columns;
  tab.column_paths.resize(4);
  // Column c lists the entries 10c .. 10c + 9 (the second only two).
  for (std::uint32_t c = 0; c < 4; ++c) {
    auto& entries = tab.column_rows.emplace_back();
    for (std::uint32_t r = 0; r < (c == 1 ? 2U : 10U); ++r) entries.push_back(10 * c + r);
  }
  tab.entries.resize(40);
  tab.entries[37].path = "/p/file";
  tab.column_cursors = {std::nullopt, std::nullopt, std::nullopt, "/p/file"};
  tab.columns_scroll_x = 440;  // the first two columns lie left of the view
  tab.column_scrolls = {0, 0, 100};
  // 100 px of lists: column 2 scrolled by five rows, column 3 from the top,
  // then the file the preview column shows.
  const std::vector<std::size_t> expected = {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 37};
  EXPECT_EQ(std::get<std::vector<std::size_t>>(visible_item_ranges(tab, 300, 162, 0, header, column_rows)), expected);
  tab.column_preview_hidden = true;
  EXPECT_EQ(std::get<std::vector<std::size_t>>(visible_item_ranges(tab, 300, 162, 0, header, column_rows)).back(), 34U);
}

}  // namespace
}  // namespace quorin::ui
