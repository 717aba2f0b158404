#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "support/ui_window_fixture.h"
#include "ui/views/details/column_resize.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/fit_detail_columns.h"
#include "ui/window/frame/refit_pane_columns.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

class DetailColumnWidthsTest : public quorin::testing::UiWindowTest {
 protected:
  // A folder holding a folder, so that the count columns have something
  // to show and keep their place.
  DetailColumnWidthsTest() {
    dir.mkdir("sub");
    open_window(dir.path().string(), 1200.0F);
  }

  // The window's panes laid out over a content area `width` wide, as the
  // frame does before painting.
  void lay_out(float width) { refit_pane_columns(ui, layout_panes(ui, Rect{2.0F, 2.0F, width - 4.0F, 600.0F})); }
};

TEST_F(DetailColumnWidthsTest, NarrowWindowsKeepTheNameColumnUsableAndEveryColumnInside) {
  struct Case {
    float window_width;
    float min_name;
  };
  for (const Case c : {Case{500, 120}, Case{700, 180}, Case{900, 240}}) {
    SCOPED_TRACE(c.window_width);
    lay_out(c.window_width);
    const Pane& pane = focused_pane(ui);
    const float pane_width = c.window_width - 4.0F;
    const DetailColumnLayout columns = details_list_geometry(pane, pane_width, 600.0F).columns;
    EXPECT_GE(columns.name_width, c.min_name);
    ASSERT_FALSE(columns.columns.empty());
    for (const ColumnPosition& column : columns.columns) {
      EXPECT_GE(column.width, 32.0F);
      EXPECT_LT(column.width, columns.name_width);
    }
    const ColumnPosition& last = columns.columns.back();
    EXPECT_LE(last.x + last.width, pane_width - columns.margin + 0.01F);
  }
}

TEST_F(DetailColumnWidthsTest, FittingAfreshScalesDefaultsBesideANominalNameColumn) {
  store::ColumnSet date_and_size{{ColumnKind::Date, ColumnKind::Size}, 0, false};
  const FittedDetailColumns two = fit_detail_columns(date_and_size, 600.0F);
  EXPECT_NEAR(two.widths.stored[0].value(), 163.56F, 0.01F);
  EXPECT_NEAR(two.widths.stored[4].value(), 102.22F, 0.01F);
  EXPECT_NEAR(two.name_width, 286.22F, 0.01F);
  EXPECT_EQ(two.widths.stored[2], 70.0F);  // hidden kinds keep their defaults

  // Too narrow for the minimums: every column at 32, the name column at 50.
  const FittedDetailColumns squeezed = fit_detail_columns(store::default_column_set(false), 200.0F);
  EXPECT_EQ(squeezed.name_width, 50.0F);
  for (const ColumnKind kind : store::default_column_set(false).order) {
    EXPECT_EQ(squeezed.widths.stored[static_cast<std::size_t>(kind)], 32.0F);
  }
}

TEST_F(DetailColumnWidthsTest, ANewPaneWidthKeepsTheProportionsTheUserChose) {
  lay_out(900);
  Pane& pane = focused_pane(ui);
  set_detail_column_width(pane.column_widths, ColumnKind::Files, 200.0F);
  const float name = pane.name_column_width;
  lay_out(1300);
  EXPECT_NEAR(detail_column_width(pane.column_widths, ColumnKind::Files) / pane.name_column_width, 200.0F / name,
              0.02F);
  EXPECT_GT(detail_column_width(pane.column_widths, ColumnKind::Files), 200.0F);
}

// The sum of the name column and the shown columns.
float total_width(const Pane& pane) {
  float total = pane.name_column_width;
  for (const ColumnKind kind : pane.columns.order) total += detail_column_width(pane.column_widths, kind);
  return total;
}

TEST_F(DetailColumnWidthsTest, DraggingAnEdgeSqueezesTheColumnsToItsRightAndKeepsMinimums) {
  lay_out(700);
  Pane& pane = focused_pane(ui);
  capture::ColumnResize name_edge{.pane_id = pane.id, .width_at_press = pane.name_column_width, .press_x = 300.0F,
                                  .widths_at_press = {}, .column = kNameColumnEdge};
  for (std::size_t k = 0; k < store::kColumnKindCount; ++k) {
    name_edge.widths_at_press[k] = detail_column_width(pane.column_widths, static_cast<ColumnKind>(k));
  }
  const float total = total_width(pane);
  const float name = pane.name_column_width;
  const float date = detail_column_width(pane.column_widths, ColumnKind::Date);

  // The columns already fill the pane: growing the name takes from the
  // others in proportion, and the total stays.
  ASSERT_TRUE(drag_column_resize(pane, name_edge, 360.0F));
  EXPECT_NEAR(pane.name_column_width, name + 60.0F, 0.01F);
  EXPECT_NEAR(total_width(pane), total, 0.5F);
  EXPECT_LT(detail_column_width(pane.column_widths, ColumnKind::Date), date);
  for (const ColumnKind kind : pane.columns.order) EXPECT_GE(detail_column_width(pane.column_widths, kind), 32.0F);

  // Far right: every other column at its minimum, the name holds the rest.
  drag_column_resize(pane, name_edge, 5000.0F);
  for (const ColumnKind kind : pane.columns.order) EXPECT_EQ(detail_column_width(pane.column_widths, kind), 32.0F);
  EXPECT_NEAR(total_width(pane), total, 0.5F);
  // Far left: the name keeps 50 px and the others take back what it gave.
  drag_column_resize(pane, name_edge, -5000.0F);
  EXPECT_EQ(pane.name_column_width, 50.0F);
  EXPECT_NEAR(total_width(pane), total, 0.5F);
  // Back at the press point every width is what it was at the press.
  drag_column_resize(pane, name_edge, 300.0F);
  EXPECT_NEAR(pane.name_column_width, name, 0.5F);
  for (const ColumnKind kind : pane.columns.order) {
    EXPECT_NEAR(detail_column_width(pane.column_widths, kind),
                name_edge.widths_at_press[static_cast<std::size_t>(kind)], 0.5F);
  }

  // The last column has nothing to its right: it cannot grow past the pane.
  capture::ColumnResize size_edge = name_edge;
  size_edge.column = static_cast<std::uint8_t>(ColumnKind::Size);
  size_edge.width_at_press = name_edge.widths_at_press[static_cast<std::size_t>(ColumnKind::Size)];
  pane.name_column_width = name;
  pane.column_widths = {};
  for (std::size_t k = 0; k < store::kColumnKindCount; ++k) {
    set_detail_column_width(pane.column_widths, static_cast<ColumnKind>(k), name_edge.widths_at_press[k]);
  }
  EXPECT_FALSE(drag_column_resize(pane, size_edge, 400.0F));
}

}  // namespace
}  // namespace quorin::ui
