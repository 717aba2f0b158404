#include "ui/views/columns/columns_view_geometry.h"

#include <gtest/gtest.h>

#include <optional>

#include "store/settings/view_levels.h"
#include "ui/views/file_view/column_widths.h"

namespace quorin::ui {
namespace {

// Each column lists 10 rows 20 px high, except column 1, which lists 2.
ui::ListLayout ten_rows(const Tab&, std::size_t column) {
  return ui::ListLayout{.collapse = {}, .groups = {}, .row_count = column == 1 ? 2U : 10U, .row_height = 20.0F,
                        .header_height = 0.0F};
}

Tab columns_tab(std::size_t count, std::uint16_t zoom = 100) {
  Tab tab;
  tab.view_mode = fs::ViewMode::Columns;
  tab.zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::Columns)] = zoom;
  tab.column_paths.resize(count);
  return tab;
}

TEST(ColumnsViewGeometry, ColumnWidthsFollowTheZoomAndTheStoredWidths) {
  Tab tab = columns_tab(3, 125);
  tab.column_widths = {ui::ColumnWidth{100.0F}};  // only the first column has a width of its own
  EXPECT_FLOAT_EQ(columns_view_default_width(tab), 275.0F);
  EXPECT_FLOAT_EQ(columns_view_column_width(tab, 0), 125.0F);
  EXPECT_FLOAT_EQ(columns_view_column_width(tab, 2), 275.0F);
  EXPECT_FLOAT_EQ(columns_view_column_left(tab, 2), 400.0F);
  EXPECT_FLOAT_EQ(columns_view_total_width(tab), 675.0F);
}

TEST(ColumnsViewGeometry, ThePreviewColumnKeeps180PxAndOneDefaultColumn) {
  struct Case {
    std::size_t columns;
    std::optional<float> user;
    float width;
    float natural;
  };
  const Case cases[] = {
      {1, std::nullopt, 1000.0F, 780.0F},  // the room right of the column, capped to leave one column
      {3, std::nullopt, 1000.0F, 340.0F},
      {5, std::nullopt, 1000.0F, 180.0F},  // no room left: still 180
      {1, std::nullopt, 300.0F, 180.0F},   // narrower than 220 + 180
      {1, 500.0F, 1000.0F, 500.0F},        // the user's width
      {1, 900.0F, 1000.0F, 780.0F},
  };
  for (const Case& c : cases) {
    Tab tab = columns_tab(c.columns);
    if (c.user) {
      tab.column_preview_user_set = true;
      tab.column_preview_user_width = *c.user;
    }
    EXPECT_FLOAT_EQ(columns_view_natural_preview_width(tab, c.width), c.natural) << c.columns << " " << c.width;
  }
  Tab narrow = columns_tab(2);
  narrow.column_preview_width = 180.0F;
  EXPECT_FLOAT_EQ(columns_view_preview_width(narrow, 300.0F), 180.0F);
  EXPECT_FLOAT_EQ(columns_view_area_width(narrow, 300.0F), 120.0F);
  narrow.column_preview_width = 5000.0F;  // a stale width is read through the cap
  EXPECT_FLOAT_EQ(columns_view_preview_width(narrow, 1000.0F), 780.0F);
}

TEST(ColumnsViewGeometry, TheHorizontalScrollIsReadThroughItsLimit) {
  Tab tab = columns_tab(5);  // 1100 px of columns
  tab.columns_scroll_x = 900.0F;
  EXPECT_FLOAT_EQ(columns_view_hscroll_limit(tab, 800.0F), 300.0F);
  EXPECT_FLOAT_EQ(columns_view_hscroll(tab, 800.0F), 300.0F);
  tab.columns_scroll_x = -20.0F;
  EXPECT_FLOAT_EQ(columns_view_hscroll(tab, 800.0F), 0.0F);
  EXPECT_FLOAT_EQ(columns_view_hscroll_limit(tab, 1200.0F), 0.0F);
}

TEST(ColumnsViewGeometry, PointsFindTheirColumnAfterTheScroll) {
  Tab tab = columns_tab(5);
  tab.columns_scroll_x = 100.0F;
  tab.column_preview_width = 300.0F;  // the columns area ends at 500
  struct Case {
    float x;
    std::optional<std::size_t> column;
  };
  const Case cases[] = {{0.0F, 0}, {119.0F, 0}, {120.0F, 1}, {499.0F, 2}, {500.0F, std::nullopt}, {-101.0F, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(columns_view_column_at(tab, c.x, 800.0F), c.column) << c.x;
  Tab few = columns_tab(1);
  EXPECT_EQ(columns_view_column_at(few, 300.0F, 800.0F), std::nullopt);  // past the last column
}

TEST(ColumnsViewGeometry, RowsAreFoundInTheBandAtTheColumnsOwnScroll) {
  Tab tab = columns_tab(2);
  tab.column_scrolls = {30.0F, 500.0F};
  // The columns' own orders (as grouping or sorting makes them): a row
  // shows the entry its column lists there, not the entry of that number.
  tab.column_rows = {{19, 18, 17, 16, 15, 14, 13, 12, 11, 10}, {4, 2}};
  const ColumnsBand band{.width = 800.0F, .height = 140.0F, .bottom = 20.0F, .top = 20.0F};  // 100 px of lists
  using Kind = ColumnsRowHit::Kind;
  EXPECT_EQ(columns_view_row_at(tab, 10.0F, 20.0F, band, ten_rows), (ColumnsRowHit{Kind::Entry, 0, 1, 18}));
  // Column 1 cannot scroll: its stored 500 reads as 0 and below its rows is nothing.
  EXPECT_EQ(columns_view_row_at(tab, 230.0F, 25.0F, band, ten_rows), (ColumnsRowHit{Kind::Entry, 1, 0, 4}));
  EXPECT_EQ(columns_view_row_at(tab, 230.0F, 90.0F, band, ten_rows).kind, Kind::Nothing);
  EXPECT_EQ(columns_view_row_at(tab, 10.0F, 121.0F, band, ten_rows).kind, Kind::Nothing);  // below the band
  EXPECT_EQ(columns_view_row_at(tab, 10.0F, 19.0F, band, ten_rows).kind, Kind::Nothing);
}

TEST(ColumnsViewGeometry, TheArchiveChipFollowsTheNameWithin4Px) {
  Tab tab = columns_tab(2);
  // Column 1 from x 220: the name at 252, its chip 7 px after a 50-px name.
  const ColumnEntryChip archive{.archive_browsable = true, .folder = false, .tag_dots = 0, .name_width = 50.0F};
  struct Case {
    float x;
    bool hit;
  };
  const Case cases[] = {{304.9F, false}, {305.0F, true}, {316.0F, true}, {327.0F, true}, {327.1F, false}};
  for (const Case& c : cases) EXPECT_EQ(columns_view_archive_chip_hit(tab, 1, archive, c.x, 800.0F, 14.0F), c.hit) << c.x;
  EXPECT_FALSE(columns_view_archive_chip_hit(tab, 1, ColumnEntryChip{.name_width = 50.0F}, 312.0F, 800.0F, 14.0F));
  // A long name is cut at its room, and the chip stays in the column.
  const ColumnEntryChip long_name{.archive_browsable = true, .folder = false, .tag_dots = 0, .name_width = 900.0F};
  EXPECT_TRUE(columns_view_archive_chip_hit(tab, 1, long_name, 252.0F + 162.0F + 7.0F, 800.0F, 14.0F));
}

TEST(ColumnsViewGeometry, EdgesAndGripsStayNearTheVisibleColumns) {
  Tab tab = columns_tab(3);
  tab.column_preview_width = 300.0F;  // area 400 of 700
  const ColumnsBand band{.width = 700.0F, .height = 200.0F, .bottom = 0.0F, .top = 40.0F};
  EXPECT_EQ(columns_view_edge_at(tab, 223.0F, 100.0F, band), 0U);
  EXPECT_EQ(columns_view_edge_at(tab, 225.0F, 100.0F, band), std::nullopt);
  EXPECT_EQ(columns_view_edge_at(tab, 223.0F, 30.0F, band), std::nullopt);  // above the band
  // Column 1's edge (440) lies past the area + 4: the walk stops there.
  EXPECT_EQ(columns_view_edge_at(tab, 440.0F, 100.0F, band), std::nullopt);

  EXPECT_EQ(columns_view_grip_rect(tab, 0, band), (Rect{211.5F, 105.0F, 16.0F, 30.0F}));
  EXPECT_EQ(columns_view_grip_rect(tab, 1, band), std::nullopt);
  EXPECT_EQ(columns_view_grip_rect(tab, 0, ColumnsBand{.width = 700.0F, .height = 69.0F, .bottom = 0.0F, .top = 40.0F}),
            std::nullopt);  // a band under 30 px has no grip

  EXPECT_FALSE(columns_view_grip_hit(tab, 220.0F, 110.0F, band));  // no active edge
  tab.columns_active_edge = 0;
  EXPECT_TRUE(columns_view_grip_hit(tab, 211.5F, 105.0F, band));
  EXPECT_FALSE(columns_view_grip_hit(tab, 227.5F, 110.0F, band));  // right edge exclusive
}

TEST(ColumnsViewGeometry, TheHorizontalBarMapsItsThumbOntoTheScroll) {
  Tab tab = columns_tab(4);  // 880 px in a 440-px view
  tab.columns_scroll_x = 220.0F;
  const ColumnsBand band{.width = 440.0F, .height = 300.0F, .bottom = 0.0F, .top = 0.0F};
  const auto bar = columns_view_hscrollbar(tab, band);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->track, (Rect{0.0F, 290.0F, 440.0F, 8.0F}));
  EXPECT_EQ(bar->thumb, (Rect{110.0F, 290.0F, 220.0F, 8.0F}));
  EXPECT_TRUE(columns_view_hscrollbar_hit(tab, 440.0F, 298.0F, band));
  EXPECT_FLOAT_EQ(columns_view_hscroll_from_drag(tab, band, 55.0F), 110.0F);
  EXPECT_FLOAT_EQ(columns_view_hscroll_from_drag(tab, band, 999.0F), 440.0F);
  tab.column_paths.resize(1);  // nothing to scroll
  EXPECT_EQ(columns_view_hscrollbar(tab, band), std::nullopt);
}

TEST(ColumnsViewGeometry, AColumnsVerticalBarHidesOutsideTheColumnsArea) {
  Tab tab = columns_tab(3);
  tab.column_scrolls = {50.0F};
  const ColumnsBand band{.width = 500.0F, .height = 100.0F, .bottom = 0.0F, .top = 0.0F};  // 200 px content
  const auto bar = columns_view_vscrollbar(tab, 0, band, ten_rows);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->track, (Rect{209.0F, 0.0F, 8.0F, 100.0F}));
  EXPECT_EQ(bar->thumb, (Rect{209.0F, 25.0F, 8.0F, 50.0F}));
  EXPECT_EQ(columns_view_vscrollbar_at(tab, 212.0F, 50.0F, band, ten_rows), 0U);
  EXPECT_FLOAT_EQ(columns_view_vscroll_from_drag(tab, 0, band, 50.0F, ten_rows), 100.0F);
  EXPECT_EQ(columns_view_vscrollbar(tab, 1, band, ten_rows), std::nullopt);  // nothing to scroll
  EXPECT_EQ(columns_view_vscrollbar(tab, 2, band, ten_rows), std::nullopt);  // its edge lies past the view
}

TEST(ColumnsViewGeometry, TheWheelScrollsAColumnOrElseTheColumns) {
  Tab tab = columns_tab(4);
  const ColumnsBand band{.width = 500.0F, .height = 100.0F, .bottom = 0.0F, .top = 0.0F};
  columns_view_wheel(tab, 10.0F, 0.0F, -500.0F, band, ten_rows);
  EXPECT_FLOAT_EQ(tab.column_scrolls.at(0), 100.0F);  // clamped to its limit
  EXPECT_FLOAT_EQ(tab.columns_scroll_x, 0.0F);
  // Column 1 cannot scroll: its vertical motion moves the columns.
  columns_view_wheel(tab, 230.0F, 0.0F, -60.0F, band, ten_rows);
  EXPECT_FLOAT_EQ(tab.columns_scroll_x, 60.0F);
  columns_view_wheel(tab, 230.0F, -9000.0F, 0.0F, band, ten_rows);
  EXPECT_FLOAT_EQ(tab.columns_scroll_x, 380.0F);
}

}  // namespace
}  // namespace quorin::ui
