/*
 * Paints the columns view into an off-screen frame and reads the result back from the rectangles
 * of layer 0, telling separators and grip apart by width and palette colour. The fixture's UI
 * state is the shared input: a test changes the focused tab or the pointer first and paints
 * afterwards, since a frame shows the state at the time of the call. The grip's geometry is also
 * checked on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "store/themes/theme_palette.h"
#include "ui/views/pane_view/columns_view_paint.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/tab_strip_metrics.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/column_widths.h"

namespace quorin::ui {
namespace {

class ColumnsPaint : public ::testing::Test {
 protected:
  // The settings are shared by the whole process, so they are reset before and after each test.
  // The columns get paths but no entries, and with the preview hidden just three 220-px columns
  // remain, with edges at 220, 440 and 660.
  void SetUp() override {
    store::reset_all_settings_for_tests();
    Tab& t = active_tab(focused_pane(ui));
    t.view_mode = fs::ViewMode::Columns;
    t.column_paths = {"/a", "/a/b", "/a/b/c"};
    t.column_widths.assign(3, ui::ColumnWidth{220.0F});
    t.column_preview_hidden = true;
  }
  void TearDown() override { store::reset_all_settings_for_tests(); }

  gpu::FrameLayers paint(float width) {
    gpu::FrameLayers frame(1000, 700);
    const Pane& pane = focused_pane_ro(ui);
    draw_columns_view(view_paint_facts(ui, pane, WindowPreviewLookup(ui.preview)), frame, 0, pane,
                      Rect{0, 0, width, 500}, pane_header_metrics(tab_strip_metrics().height), 14);
    return frame;
  }
  // Collects the x of the border-coloured rectangles exactly 1 px wide, in drawing order. A
  // separator is the last pixel inside its column, so an edge at 220 gives 219.
  std::vector<float> separators(const gpu::FrameLayers& frame) {
    const gpu::Color border = store::theme_palette()[store::PaletteEntry::border];
    const auto c = gpu::unpack_rgba(border);
    std::vector<float> xs;
    for (const gpu::RectInstance& r : frame.layers[0].rects) {
      if (r.width == 1.0F && r.r == c[0] && r.g == c[1] && r.b == c[2] && r.a == c[3]) xs.push_back(r.x);
    }
    return xs;
  }

  // Must stay above ui: members are initialised in declaration order, and ui is built from ctx.
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, "/nowhere", [] {}, 1000.0F);
};

TEST_F(ColumnsPaint, HalfScrolledColumnKeepsItsSeparatorAtItsTrueEdge) {
  active_tab(focused_pane(ui)).columns_scroll_x = 110.0F;
  const gpu::FrameLayers frame = paint(300.0F);
  // Column 0 spans -110..110 and column 1 110..330; column 2 starts right
  // of the 300-px area and is skipped.
  EXPECT_EQ(separators(frame), (std::vector<float>{109.0F, 329.0F}));
}

TEST_F(ColumnsPaint, EmptyColumnsPaintOnlyTheirSeparators) {
  const gpu::FrameLayers frame = paint(1000.0F);
  EXPECT_EQ(separators(frame), (std::vector<float>{219.0F, 439.0F, 659.0F}));
  EXPECT_TRUE(frame.layers[0].glyphs.empty());
}

TEST_F(ColumnsPaint, TheGripShowsOnlyOnTheHoveredEdgeAndLightsOnTheGrip) {
  Tab& t = active_tab(focused_pane(ui));
  EXPECT_FALSE(columns_edge_grip_rect(t, 1000.0F, 400.0F));  // no edge hovered
  t.columns_active_edge = 1;
  const auto r = columns_edge_grip_rect(t, 1000.0F, 400.0F);
  ASSERT_TRUE(r);
  // Edge 1 lies at 440 and its separator covers 439 to 440. The 16-px grip is centred on that
  // pixel, 439.5 - 8 = 431.5, and in the middle of the height, (400 - 30) / 2 = 185. A height of
  // 29 cannot hold its 30 px.
  EXPECT_EQ(*r, (Rect{440.0F - 8.5F, 185.0F, 16.0F, 30.0F}));
  EXPECT_FALSE(columns_edge_grip_rect(t, 1000.0F, 29.0F));
  t.columns_active_edge = 2;
  EXPECT_FALSE(columns_edge_grip_rect(t, 600.0F, 400.0F));  // the edge is 60 px past the view

  // The grip is filled with the accent only while the pointer is on it.
  const auto accent_fills = [&] {
    const auto c = gpu::unpack_rgba(store::theme_palette()[store::PaletteEntry::accent]);
    const gpu::FrameLayers frame = paint(1000.0F);
    return std::ranges::count_if(frame.layers[0].rects, [&](const gpu::RectInstance& q) {
      return q.width == 16.0F && q.r == c[0] && q.g == c[1] && q.b == c[2] && q.a == c[3];
    });
  };
  t.columns_active_edge = 1;
  const PaneHeaderMetrics header = pane_header_metrics(tab_strip_metrics().height);
  const float top = pane_header_height(header, false) + 4.0F * store::spacing();
  // The grip's y counts from the top of the lists, so the header is taken off the 500-px view here
  // and added back for the pointer below.
  const Rect grip = *columns_edge_grip_rect(t, 1000.0F, 500.0F - top);
  ui.pointer_x = 440.0;  // on the edge, above the grip
  ui.pointer_y = top + grip.y - 10.0F;
  EXPECT_EQ(accent_fills(), 0);
  ui.pointer_y = top + grip.y + 15.0F;
  EXPECT_EQ(accent_fills(), 1);
}

}  // namespace
}  // namespace quorin::ui
