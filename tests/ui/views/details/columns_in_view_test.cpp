#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ui_window_fixture.h"
#include "ui/views/details/column_resize.h"
#include "ui/views/details/columns_in_view.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/fit_detail_columns.h"
#include "ui/window/frame/refit_pane_columns.h"

namespace quorin::ui {
namespace {

class ColumnsInViewTest : public quorin::testing::UiWindowTest {
 protected:
  // The window's only pane laid out `width` wide, as the frame does.
  void lay_out(float width) { refit_pane_columns(ui, layout_panes(ui, Rect{2.0F, 2.0F, width - 4.0F, 600.0F})); }

  std::vector<ColumnKind> laid_out_kinds(float width) {
    std::vector<ColumnKind> kinds;
    for (const ColumnPosition& c : details_list_geometry(pane(), width - 4.0F, 600.0F).columns.columns) {
      kinds.push_back(c.kind);
    }
    return kinds;
  }
};

TEST_F(ColumnsInViewTest, TheNameTakesTheRoomOfColumnsThatWouldShowNothingOrCrowdIt) {
  using K = ColumnKind;
  struct Case {
    const char* what;
    bool with_folder;
    float window_width;
    std::vector<ColumnKind> kinds;
  };
  const std::vector<Case> cases{
      {"room for every column", true, 900, {K::Age, K::Date, K::Type, K::Folders, K::Files, K::Size}},
      {"no folder to count", false, 900, {K::Age, K::Date, K::Type, K::Size}},
      {"a list too narrow for every column", true, 356, {K::Date, K::Type, K::Size}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quorin::testing::TempDir folder;
    folder.write("notes.txt", "x");
    if (c.with_folder) folder.mkdir("sub");
    open_window(folder.path().string(), c.window_width);
    lay_out(c.window_width);
    EXPECT_EQ(laid_out_kinds(c.window_width), c.kinds);

    // What the kinds left goes to the name column, so the columns still
    // end where they did, and the name is readable.
    const ColumnsInView in_view = columns_in_view(pane(), pane().columns_width);
    float left = 0.0F;
    for (const ColumnKind kind : pane().columns.order) {
      if (!column_shown(in_view.set, kind)) left += detail_column_width(pane().column_widths, kind) + 12.0F;
    }
    EXPECT_FLOAT_EQ(in_view.name_width, pane().name_column_width + left);
    EXPECT_GE(fit_detail_columns(in_view.set, pane().columns_width).name_width, kReadableNameColumn);
  }
}

// This PC's count columns hold free and total space, which drives always
// have: they stay, and the dates give way first.
TEST_F(ColumnsInViewTest, ThisPcKeepsItsSpaceFiguresLongest) {
  open_window("", 356.0F);
  lay_out(356.0F);
  const std::vector<ColumnKind> kinds = laid_out_kinds(356.0F);
  EXPECT_NE(std::ranges::find(kinds, ColumnKind::Folders), kinds.end());
  EXPECT_NE(std::ranges::find(kinds, ColumnKind::Files), kinds.end());
  EXPECT_EQ(std::ranges::find(kinds, ColumnKind::Date), kinds.end());
}

// Dragging the name edge of a list whose count columns gave way moves the
// edge with the pointer, and back at the press point the name is as wide
// as it was.
TEST_F(ColumnsInViewTest, ANameEdgeDragFollowsThePointerBesideColumnsThatGaveWay) {
  dir.write("notes.txt", "x");
  open_window(dir.path().string(), 1000.0F);
  lay_out(1000.0F);
  const float before = details_list_geometry(pane(), 996.0F, 600.0F).columns.name_width;
  capture::ColumnResize edge{.pane_id = pane().id, .width_at_press = before, .press_x = 400.0F,
                             .widths_at_press = {}, .column = kNameColumnEdge};
  for (std::size_t k = 0; k < store::kColumnKindCount; ++k) {
    edge.widths_at_press[k] = detail_column_width(pane().column_widths, static_cast<ColumnKind>(k));
  }
  ASSERT_TRUE(drag_column_resize(pane(), edge, 380.0F));
  EXPECT_NEAR(details_list_geometry(pane(), 996.0F, 600.0F).columns.name_width, before - 20.0F, 0.01F);
  drag_column_resize(pane(), edge, 400.0F);
  EXPECT_NEAR(details_list_geometry(pane(), 996.0F, 600.0F).columns.name_width, before, 0.01F);
}

}  // namespace
}  // namespace quorin::ui
