/*
 * Checks which row, entry or edge lights up under the pointer in the different views, and which
 * cursor shape follows from the state. The fixture opens a folder of 40 files, splits the window
 * into two panes and moves the pointer by calling update_hover, whose result says whether a mark
 * changed. Several tests find their targets by sweeping the pointer in small steps until a mark
 * appears, so they do not depend on exact pixel positions. The cursor tests read the shape from a
 * state, mostly one arranged by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fs/tabs/view_mode_switch.h"
#include "support/ui_window_fixture.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/window/hover/cursor_icon.h"
#include "ui/window/hover/update_hover.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {
namespace {

constexpr float kHoverWidth = 1000.0F;
constexpr float kHoverHeight = 600.0F;

class HoverTest : public quorin::testing::UiWindowTest {
 protected:
  HoverTest() {
    for (int i = 0; i < 40; ++i) dir.write("f" + std::to_string(i), "x");
    open_window(dir.path().string(), kHoverWidth);
    // The new pane takes the right half; its id is kept so that tests can check that a mark left
    // one pane and reached the other.
    second =
        *split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, ui.next_pane_id, kHoverWidth, ctx);
  }

  bool move_to(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    return update_hover(ui, area, 0, ui::TabContext{});
  }
  PaneLayout layout() const { return layout_panes(ui, area.content); }
  const Tab& tab_of(std::uint32_t id) { return active_tab(*find_pane(ui.pane_root, id)); }
  // Walks down the middle of a pane until a row is hovered; the y found.
  float row_y(const PaneRect& r) {
    // The sweep moves the real hover state, so on return the pointer still rests on the row it
    // found, and callers build on that. Steps of 2 px are fine enough not to jump over a row.
    for (float y = r.rect.y; y < r.rect.y + r.rect.height; y += 2.0F) {
      move_to(r.rect.x + r.rect.width / 2.0F, y);
      if (tab_of(r.pane_id).hovered_row) return y;
    }
    // Marks the test as failed but does not stop it, so the caller goes on with y 0.
    ADD_FAILURE() << "no row found in pane " << r.pane_id;
    return 0.0F;
  }

  std::uint32_t first = 1;
  std::uint32_t second = 0;
  PaneArea area{.content = Rect{0, 0, kHoverWidth, kHoverHeight},
                .window_width = static_cast<std::uint32_t>(kHoverWidth),
                .window_height = static_cast<std::uint32_t>(kHoverHeight)};
};

TEST_F(HoverTest, MovingFromOnePaneToTheOtherMovesTheRowHoverInOneCall) {
  const PaneLayout l = layout();
  ASSERT_EQ(l.rects.size(), 2U);
  const float y = row_y(l.rects[0]);
  EXPECT_TRUE(tab_of(first).hovered_row.has_value());
  // A second move to the same spot changes nothing.
  EXPECT_FALSE(move_to(l.rects[0].rect.x + l.rects[0].rect.width / 2.0F, y));

  const PaneRect& b = l.rects[1];
  // The panes stand side by side at the same height and show the same folder, so the y found in
  // the first also meets a row in the second.
  EXPECT_TRUE(move_to(b.rect.x + b.rect.width / 2.0F, y));
  EXPECT_FALSE(tab_of(first).hovered_row.has_value());
  EXPECT_TRUE(tab_of(second).hovered_row.has_value());
}

TEST_F(HoverTest, AGalleryStripItemOrTheStagesIconIsHoveredAndTheRestOfTheStageIsNot) {
  Tab& tab = active_tab(*find_pane(ui.pane_root, first));
  tab.view_mode = fs::ViewMode::Gallery;
  tab.gallery_index = 2.0F;
  const PaneLayout l = layout();
  const PaneRect& r = l.rects[0];
  const float y = row_y(r);
  // The strip lies along the bottom: the upper half of the pane is stage.
  EXPECT_GT(y, r.rect.y + r.rect.height / 2.0F);
  const GalleryPaneArea at = gallery_pane_area(*find_pane(ui.pane_root, first), r.rect.width, r.rect.height);
  const Rect stage = gallery_split(tab, at.area, at.bottom).image;
  // Both rectangles are pane-local, so the pane's origin is added in the moves that follow.
  const Rect icon = *stage_icon_rect(tab, stage, false);
  move_to(r.rect.x + icon.x + icon.width / 2.0F, r.rect.y + icon.y + icon.height / 2.0F);
  // The stage shows the item at gallery_index, so its icon reports row 2 just as that item in the
  // strip would.
  EXPECT_EQ(tab_of(first).hovered_row, std::optional<std::size_t>{2});
  // Same height as the hit before, but 4 px from the stage's left edge: the miss comes from being
  // beside the icon, not above or below it.
  move_to(r.rect.x + stage.x + 4.0F, r.rect.y + icon.y + icon.height / 2.0F);
  EXPECT_FALSE(tab_of(first).hovered_row.has_value());
}

TEST_F(HoverTest, WalkingAlongTheFirstIconsRowLightsItsItemsInOrder) {
  active_tab(*find_pane(ui.pane_root, first)).view_mode = fs::ViewMode::Icons;
  const PaneLayout l = layout();
  const PaneRect& r = l.rects[0];
  float y = r.rect.y;
  // The step runs once more after the hit, so y ends 2 px below the first hovered point. The walk
  // along the row adds another 4, which puts it 6 px inside the items.
  for (; y < r.rect.y + r.rect.height && !tab_of(first).hovered_row; y += 2.0F) move_to(r.rect.x + 30.0F, y);
  ASSERT_TRUE(tab_of(first).hovered_row.has_value());
  EXPECT_EQ(*tab_of(first).hovered_row, 0U);
  std::vector<std::size_t> seen;
  for (float x = r.rect.x; x < r.rect.x + r.rect.width; x += 2.0F) {
    move_to(x, y + 4.0F);
    const auto row = tab_of(first).hovered_row;
    // Records an item when it differs from the last one seen. Gaps between items report no row and
    // are skipped, so crossing items 0, 0, none, 1 gives 0, 1.
    if (row && (seen.empty() || seen.back() != *row)) seen.push_back(*row);
  }
  ASSERT_GE(seen.size(), 2U);
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i);
}

TEST_F(HoverTest, AColumnsViewEntryIsHoveredAndClearedWhenThePointerLeavesThePane) {
  ui::switch_view_mode(active_tab(*find_pane(ui.pane_root, first)), fs::ViewMode::Columns);
  const PaneLayout l = layout();
  const PaneRect& r = l.rects[0];
  for (float y = r.rect.y; y < r.rect.y + r.rect.height && !tab_of(first).hover_marks.columns_entry; y += 2.0F) {
    move_to(r.rect.x + 40.0F, y);
  }
  // This view marks a column and entry instead of hovered_row, which has to stay empty.
  ASSERT_TRUE(tab_of(first).hover_marks.columns_entry.has_value());
  EXPECT_EQ(tab_of(first).hover_marks.columns_entry->column, 0U);
  EXPECT_FALSE(tab_of(first).hovered_row.has_value());
  const PaneRect& b = l.rects[1];
  EXPECT_TRUE(move_to(b.rect.x + 10.0F, b.rect.y + b.rect.height / 2.0F));
  EXPECT_FALSE(tab_of(first).hover_marks.columns_entry.has_value());
}

TEST_F(HoverTest, AColumnsViewEdgeShowsItsGripWhichKeepsTheEdgeLitAndTakesNoResizeCursor) {
  ui::switch_view_mode(active_tab(*find_pane(ui.pane_root, first)), fs::ViewMode::Columns);
  const PaneRect r = layout().rects[0];
  const auto active = [&] { return tab_of(first).columns_active_edge; };
  const float mid = r.rect.y + r.rect.height / 2.0F;
  float edge = r.rect.x;
  // Starting at the pane's left side, the first edge met is the right side of column 0.
  for (; edge < r.rect.x + r.rect.width && !active(); edge += 1.0F) move_to(edge, mid);
  ASSERT_EQ(active(), std::optional<std::size_t>{0});
  // The edge is lit up to 4 px right of it (left of it the column's
  // scrollbar takes the pointer first).
  while (active()) move_to(edge += 1.0F, mid);
  // The loop stops at the first x that is no longer lit. An edge at 200, lit through 204, ends it
  // at 205, and stepping back 5 returns to 200.
  edge -= 5.0F;
  // Down the edge: it resizes sideways except on its grip, halfway down.
  enum class Part { Edge, Grip };
  std::vector<Part> seen;
  float grip_y = 0.0F;
  for (float y = r.rect.y; y < r.rect.y + r.rect.height; y += 1.0F) {
    move_to(edge, y);
    if (!active()) continue;
    // While an edge is lit, a cursor other than the sideways one is taken to mean the grip. Equal
    // neighbours are merged, so the whole walk shrinks to edge, grip, edge.
    const Part part = cursor_icon_for(ui, area) == CursorIcon::ResizeEw ? Part::Edge : Part::Grip;
    if (seen.empty() || seen.back() != part) seen.push_back(part);
    // Overwritten at each grip point, so it ends as the lowest y on the grip.
    if (part == Part::Grip) grip_y = y;
  }
  EXPECT_EQ(seen, (std::vector<Part>{Part::Edge, Part::Grip, Part::Edge}));
  // 6 px right of the edge is past its slop but still on the grip, which
  // keeps the edge it belongs to.
  move_to(edge, grip_y);
  // The walk left the pointer at the pane's bottom, so it first goes back onto the edge and then
  // steps 6 px aside while that edge is lit. The last move keeps the same x but leaves the grip's
  // height, which lets the edge go dark.
  move_to(edge + 6.0F, grip_y);
  EXPECT_EQ(active(), std::optional<std::size_t>{0});
  move_to(edge + 6.0F, mid - 100.0F);
  EXPECT_FALSE(active().has_value());
}

TEST_F(HoverTest, ADialogClearsTheRowHoverOnceAndThenReportsNothing) {
  const PaneRect a = layout().rects[0];
  const float y = row_y(a);
  ui.confirm_dialog.open = true;
  EXPECT_TRUE(move_to(a.rect.x + 20.0F, y));
  EXPECT_FALSE(tab_of(first).hovered_row.has_value());
  // The pointer is still over a row, yet the open dialog keeps it from lighting, so nothing
  // changes and no further redraw is asked for.
  EXPECT_FALSE(move_to(a.rect.x + 24.0F, y));
}

TEST_F(HoverTest, LeavingTheWindowDropsEveryMarker) {
  const PaneRect a = layout().rects[0];
  row_y(a);
  // A point far outside the content stands for a pointer that has left the window.
  EXPECT_TRUE(move_to(-100000.0F, -100000.0F));
  EXPECT_FALSE(tab_of(first).hovered_row.has_value());
  EXPECT_FALSE(move_to(-100000.0F, -100000.0F));
}

TEST_F(HoverTest, EachCursorRuleGivesItsShape) {
  // Measured on the fixture's own window. It fits the states built below because they are split
  // the same way at the same width and use the same area.
  const SplitDivider divider = layout().dividers.at(0);
  const float dx = divider.rect.x + divider.rect.width / 2.0F;
  const float dy = divider.rect.y + divider.rect.height / 2.0F;
  struct Case {
    const char* name;
    void (*arrange)(UiState&);
    // Where this is true for a menu or a dialog, the divider lies under the pointer and would ask
    // for a resize cursor, so the case proves that the open layer wins.
    bool on_divider;
    CursorIcon want;
  };
  // A running drag decides the shape wherever the pointer is: the stacked split gives the up-down
  // cursor even though the pointer is off the divider.
  const Case cases[] = {
      {"nothing under the pointer", [](UiState&) {}, false, CursorIcon::Default},
      {"a quick-bar item is dragged", [](UiState& u) { u.pointer.capture = capture::QuickBarItemDrag{}; }, false,
       CursorIcon::Grabbing},
      {"a zoomed preview is panned", [](UiState& u) { u.pointer.capture = capture::PreviewPan{}; }, false,
       CursorIcon::Grabbing},
      {"the context menu is open with nothing highlighted", [](UiState& u) { u.context_menu.open = true; }, true,
       CursorIcon::Default},
      {"a confirm button is hovered",
       [](UiState& u) {
         u.confirm_dialog.open = true;
         u.confirm_dialog.hover = 1;
       },
       true, CursorIcon::Pointer},
      {"a confirm dialog without a hovered button", [](UiState& u) { u.confirm_dialog.open = true; }, true,
       CursorIcon::Default},
      {"a split divider is under the pointer", [](UiState&) {}, true, CursorIcon::ResizeEw},
      {"a stacked split is dragged off its divider",
       [](UiState& u) { u.pointer.capture = capture::DividerDrag{.vertical = true}; }, false, CursorIcon::ResizeNs},
      {"the filter field is hovered", [](UiState& u) { u.hover.target = HoverTarget{1, 0, 0}; }, false,
       CursorIcon::Text},
      {"the sort button is hovered", [](UiState& u) { u.hover.target = HoverTarget{1, 7, 0}; }, false,
       CursorIcon::Pointer},
      {"text is being selected", [](UiState& u) { u.pointer.capture = capture::TextSelection{}; }, false,
       CursorIcon::Text},
  };
  for (const Case& c : cases) {
    // A new state for each case, so that a capture or open dialog from one cannot leak into the
    // next. update_hover is not called, so the hover fields hold just what arrange wrote.
    UiState u = new_ui_state(ctx, dir.path().string(), [] {}, kHoverWidth);
    split_pane(u.pane_root, u.focused_pane_id, SplitDirection::SideBySide, u.next_pane_id, kHoverWidth, ctx);
    u.pointer_x = c.on_divider ? dx : 5.0F;
    u.pointer_y = c.on_divider ? dy : kHoverHeight - 5.0F;
    c.arrange(u);
    EXPECT_EQ(cursor_icon_for(u, area), c.want) << c.name;
  }
}

TEST_F(HoverTest, TheSameShapeIsSetOnlyOnce) {
  EXPECT_TRUE(note_cursor_icon(ui, CursorIcon::Text));
  EXPECT_FALSE(note_cursor_icon(ui, CursorIcon::Text));
  // The comparison is with the shape noted last, so going back to the default after the text
  // cursor counts as a change.
  EXPECT_TRUE(note_cursor_icon(ui, CursorIcon::Default));
}

}  // namespace
}  // namespace quorin::ui
