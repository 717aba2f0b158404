/*
 * Sends simulated pointer presses to a columns-view window and checks which capture each one
 * leaves in ui.pointer.capture and which grab offset or starting width it holds. The fixture opens
 * the folder, switches the tab to columns and rebuilds its lists; its helpers then work out the
 * pane's rectangles from the current state, so a test can aim at an edge, a grip, a scrollbar or a
 * divider. Points are given relative to the pane and shifted by its origin before they reach
 * handle_mouse_button. One test needs no window: it calls fit_or_restore_column on a bare tab with
 * a measuring function of its own.
 */
#include "ui/views/columns/columns_view_press.h"

#include <chrono>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "fs/tabs/column_view.h"
#include "support/ui_window_fixture.h"
#include "ui/views/columns/columns_grip_fit.h"
#include "ui/views/pane_view/columns_view_paint.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/window/input/pointer_press.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/columns/column_stack_steps.h"
#include "ui/views/file_view/column_widths.h"

namespace quorin::ui {
namespace {

// The columns view of a folder of 60 files f00..f59 in a 900 x 600 window.
class ColumnsViewPressTest : public quorin::testing::UiWindowTest {
 protected:
  ColumnsViewPressTest() {
    // Adding 100 and dropping the first digit pads the number to two digits: 7 becomes "107", then
    // "07", so the names sort in number order.
    for (int i = 0; i < 60; ++i) dir.write("a/f" + std::to_string(100 + i).substr(1), "x");
    open_window((dir.path() / "a").string(), 900.0F);
    // Press timing reads the test's own clock and a fixed interval, so the result depends neither
    // on the machine's speed nor on its settings.
    ui.pointer.timing.clock = &clock;
    ui.pointer.timing.system_interval = [] { return std::optional<double>(0.5); };
    tab().view_mode = fs::ViewMode::Columns;
    // The view mode is set first, then the column stack, then the lists.
    ui::sync_column_stack(tab());
    fs::rebuild_column_lists(tab());
  }

  Rect rect() { return layout_panes(ui, area.content).rects.front().rect; }
  // Worked out again at each call from the pane's present toolbar, rename bar, tab strip and
  // preview, so a stored copy goes stale when a test changes one of them.
  ColumnsBand band() {
    const Rect r = rect();
    const float footer = pane_toolbar_height(pane().toolbar_reveal, pane().rename_bar_height).band;
    return columns_band(pane(), split_preview_panel(tab(), pane_header_metrics(pane().tab_strip_height), r.width,
                                                    r.height, footer)
                                    .list);
  }
  float middle_y() { return band().top + band().visible_height() / 2.0F; }
  // Highlights the first file, so the preview column shows at its width.
  void show_preview() {
    // The selection comes first because the preview column needs a highlighted entry, and only
    // then is its width brought up to date. The ASSERT ends this helper alone; a calling test
    // carries on after a failure.
    ui::select_column_row(tab(), 0, 0);
    columns_view_update_preview_width(tab(), band().width);
    ASSERT_TRUE(columns_view_preview_x(tab(), band().width));
  }

  void down(float local_x, float local_y) {
    // The button event carries no position: the handler takes it from ui, so both coordinates must
    // be set before the call.
    ui.pointer_x = rect().x + local_x;
    ui.pointer_y = rect().y + local_y;
    handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks);
  }
  // Releases at the place of the last down(), since the pointer is not moved.
  void up() { handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, false, 0}, hooks); }
  void click(float local_x, float local_y) {
    down(local_x, local_y);
    up();
    // Moves the clock past the 0.5 s interval, so that the next click counts as a new single
    // press.
    clock.advance(std::chrono::milliseconds(700));
  }

  // The pointer timing keeps this clock's address, so the clock has to be a member and not a local
  // of the constructor.
  base::FakeClock clock;
  PaneArea area{Rect{0, 0, 900, 600}, 900, 600};
  PointerPressHooks hooks;
};

TEST_F(ColumnsViewPressTest, AnEdgePressStartsResizingThatColumnAndForgetsItsFit) {
  ASSERT_EQ(tab().column_paths.size(), 1U);
  // A remembered fit is planted here so that its removal by the resize can be seen below.
  tab().column_fit_undo = ui::ColumnFitUndo{.column = 0, .folder = tab().column_paths[0], .width = 300.0F};
  const float edge = columns_view_column_width(tab(), 0);
  // Above the preview toggle, right of the column's own scrollbar.
  const float y = band().top + 20.0F;
  for (const float dx : {0.0F, 4.0F}) {
    down(edge + dx, y);
    const auto* resize = std::get_if<capture::ColumnsColumnWidth>(&ui.pointer.capture);
    ASSERT_TRUE(resize) << dx;
    EXPECT_EQ(resize->column, 0U);
    EXPECT_EQ(resize->pane_id, pane().id);
    EXPECT_FLOAT_EQ(resize->press_x, edge + dx);
    // The width at the press is the column's own 220 for both offsets, not the pointer's place, so
    // grabbing 4 px beside the edge does not count as 4 px of resizing.
    EXPECT_FLOAT_EQ(resize->width_at_press, 220.0F);
    up();
  }
  EXPECT_FALSE(tab().column_fit_undo) << "a resize ends what a fit remembered";
  down(edge + 5.0F, y);
  EXPECT_FALSE(std::holds_alternative<capture::ColumnsColumnWidth>(ui.pointer.capture)) << "5 px off is no edge";
  up();
}

TEST_F(ColumnsViewPressTest, TheGripFitsTheColumnAndASecondPressGivesItsWidthBack) {
  // The grip answers only while an edge is active, so the test sets the edge that hovering would
  // otherwise have to set.
  tab().columns_active_edge = 0;
  // Asked for anew at each press, because the grip sits on the column's edge and moves with it
  // when the width goes from 220 to 100 and back.
  const auto grip = [&] { return *columns_view_grip_rect(tab(), 0, band()); };
  // The grip's right part, beside the column's scrollbar. Without a shaper
  // every name measures 0: the fit is the 100-px least.
  const auto press_grip = [&] { click(grip().x + grip().width - 2.0F, grip().y + 2.0F); };
  press_grip();
  EXPECT_FLOAT_EQ(tab().column_widths.at(0).width, 100.0F);
  EXPECT_FALSE(capture_active(ui.pointer.capture)) << "the fit acts at the press";
  press_grip();
  EXPECT_FLOAT_EQ(tab().column_widths.at(0).width, 220.0F);
  press_grip();
  EXPECT_FLOAT_EQ(tab().column_widths.at(0).width, 100.0F) << "and fits again";
}

TEST(ColumnsGripFit, RestoresOnlyTheSameColumnOfTheSameFolderAtItsFittedWidth) {
  Tab tab;
  tab.view_mode = fs::ViewMode::Columns;
  tab.column_paths = {"/a", "/a/b"};
  tab.column_widths = {ui::ColumnWidth{300.0F}, ui::ColumnWidth{250.0F}};
  tab.column_rows = {{0}, {}};
  tab.column_group_lists.resize(2);
  tab.entries.resize(1);
  tab.entries[0].path = "/a/name";
  // Ten pixels per byte stand in for a font, so "name" measures 40.
  const MeasureName measure = [](std::string_view name) { return std::optional<float>(10.0F * name.size()); };
  const float fitted = *fit_column_width(tab, measure, 0);

  struct Case {
    const char* what;
    std::optional<ui::ColumnFitUndo> undo;
    float width;
    float expected;
  };
  // The old width returns only if column, folder and present width all match the remembered fit;
  // otherwise the column is fitted again.
  const Case cases[] = {
      {"fitted, remembered here", ui::ColumnFitUndo{0, "/a", 300.0F}, fitted, 300.0F},
      {"fitted, remembered for another folder", ui::ColumnFitUndo{0, "/elsewhere", 300.0F}, fitted, fitted},
      {"fitted, remembered for another column", ui::ColumnFitUndo{1, "/a", 300.0F}, fitted, fitted},
      {"moved since the fit", ui::ColumnFitUndo{0, "/a", 300.0F}, fitted + 1.0F, fitted},
  };
  // The cases share one tab, so each sets both the memory and the width before it runs. The last
  // one leaves its memory behind for the check after the loop.
  for (const Case& c : cases) {
    tab.column_fit_undo = c.undo;
    tab.column_widths[0].width = c.width;
    EXPECT_TRUE(fit_or_restore_column(tab, 0, measure)) << c.what;
    EXPECT_FLOAT_EQ(tab.column_widths[0].width, c.expected) << c.what;
  }
  EXPECT_EQ(tab.column_fit_undo->width, fitted + 1.0F) << "the last fit remembered the width it replaced";
  EXPECT_FALSE(fit_or_restore_column(tab, 1, measure)) << "an empty column has nothing to fit";
  // Index 2 lies past the two columns of this tab and is refused as well.
  EXPECT_FALSE(fit_or_restore_column(tab, 2, measure));
}

TEST_F(ColumnsViewPressTest, ScrollbarPressesJumpOffTheThumbAndHoldItOnIt) {
  const auto vbar = columns_view_vscrollbar(tab(), 0, band());
  ASSERT_TRUE(vbar);

  // The column is at its top, so a point 40 px above the track's end lies below the thumb. The
  // jump centres the thumb on the pointer, hence a grab of half its height.
  down(vbar->track.x + 4.0F, vbar->track.y + vbar->track.height - 40.0F);
  auto* grab = std::get_if<capture::ViewScrollbar>(&ui.pointer.capture);
  ASSERT_TRUE(grab);
  EXPECT_EQ(grab->variant, 1U);
  EXPECT_EQ(grab->column, 0U);
  EXPECT_FLOAT_EQ(grab->grab, vbar->thumb.height / 2.0F);
  EXPECT_GT(tab().column_scrolls.at(0), 0.0F) << "the column jumped down";
  up();

  tab().column_widths.at(0).width = 1500.0F;  // wider than the view: the columns scroll sideways
  const auto hbar = columns_view_hscrollbar(tab(), band());
  ASSERT_TRUE(hbar);
  // Five pixels into the thumb: the grab keeps that distance, and the view stays where it is.
  down(hbar->thumb.x + 5.0F, hbar->track.y + 2.0F);
  grab = std::get_if<capture::ViewScrollbar>(&ui.pointer.capture);
  ASSERT_TRUE(grab);
  EXPECT_EQ(grab->variant, 2U);
  EXPECT_FLOAT_EQ(grab->grab, 5.0F);
  EXPECT_NEAR(tab().columns_scroll_x, 0.0F, 0.01F) << "a press on the thumb does not move the view";
  up();
}

TEST_F(ColumnsViewPressTest, ThePreviewColumnsEdgeIsGrabbedWithItsOffset) {
  show_preview();
  // A user's width leaves room between the column and the preview, whose
  // edge otherwise lies on the column's.
  tab().column_preview_user_set = true;
  // Both widths are set, since the preview's place is read from the current one and nothing here
  // recomputes it from the user's.
  tab().column_preview_user_width = tab().column_preview_width = 400.0F;
  const float preview_x = *columns_view_preview_x(tab(), band().width);
  down(preview_x + 3.0F, middle_y());
  const auto* drag = std::get_if<capture::ColumnsPreviewWidth>(&ui.pointer.capture);
  ASSERT_TRUE(drag);
  EXPECT_FLOAT_EQ(drag->grab, 3.0F);
  up();

}

TEST_F(ColumnsViewPressTest, TheInfoDividerIsGrabbedWithinFourPixelsWhileTheInfoShows) {
  show_preview();
  const Rect r = rect();
  const float footer = pane_toolbar_height(pane().toolbar_reveal, pane().rename_bar_height).band;
  const float header = pane_header_height(pane_header_metrics(pane().tab_strip_height), false);
  const Rect column = *columns_preview_column_rect(tab(), r.width, r.height, header, footer);
  const Rect content = panel_content_rect(column, ui::effective_info_strip_height(tab()));
  const float divider = content.y + content.height;
  // The middle of the column keeps the press away from the preview's side edge, which has a grab
  // zone of its own.
  const float x = column.x + column.width / 2.0F;

  // The grab is signed, pointer minus divider: 4 px either side still holds, 4.5 px does not, and
  // with the info hidden even an exact hit takes nothing.
  const struct {
    float dy;
    bool hidden;
    std::optional<float> grab;
  } cases[] = {{0.0F, false, 0.0F}, {4.0F, false, 4.0F}, {-4.0F, false, -4.0F}, {4.5F, false, std::nullopt},
               {0.0F, true, std::nullopt}};
  for (const auto& c : cases) {
    tab().info_strip_hidden = c.hidden;
    down(x, divider + c.dy);
    const auto* drag = std::get_if<capture::InfoPanelHeight>(&ui.pointer.capture);
    EXPECT_EQ(drag ? std::optional<float>(drag->grab) : std::nullopt, c.grab) << c.dy << " " << c.hidden;
    up();
    clock.advance(std::chrono::milliseconds(700));
  }
}

}  // namespace
}  // namespace quorin::ui
