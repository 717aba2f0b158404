/*
 * Ends or moves pointer drags without a real mouse: each test puts a capture into
 * ui.pointer.capture, sets the pointer position and calls drag_finish or drag_update. The
 * capture's type selects the behaviour, which covers moved tabs, moved column headers, rubber
 * bands and split dividers. drag_update changes column order and split ratios while the button is
 * held, and drag_finish ends the drag and returns whether a repaint is due. The tests then read
 * the pane tree, the tabs, the sort key and the selection. No frames run in between, so animated
 * splits have to be settled by hand before their panes are measured.
 */
#include "ui/window/input/pointer_release.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/quickbar/quick_bar.h"
#include "support/ui_window_fixture.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/window/input/drag_motion.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/tab_strip_layout.h"

namespace quorin::ui {
namespace {

// A window on folder "a" (rows: sub, f1, f2) with the quick bar hidden;
// releases are driven straight into drag_finish with a capture set by hand.
class DragFinishTest : public quorin::testing::UiWindowTest {
 protected:
  DragFinishTest() {
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    for (const char* name : {"a/f1", "a/f2"}) dir.write(name, "x");
    dir.mkdir("a/sub");
    open_window(at("a"));
  }

  // The pane must be in the tree, since the result of the lookup is dereferenced without a check.
  Rect rect_of(std::uint32_t pane_id) { return *pane_rect_of(layout_panes(ui, area.content), pane_id); }
  void point(double x, double y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
  }
  // Settles every split at its target, as the frames would.
  void settle_splits(PaneNode& node) {
    // A leaf has no split, which ends the recursion.
    if (PaneSplit* s = node.split()) {
      s->current_ratio = s->ratio;
      s->swap_progress = 0.0F;
      settle_splits(*s->first);
      settle_splits(*s->second);
    }
  }
  std::vector<std::uint32_t> pane_ids() {
    std::vector<std::uint32_t> ids;
    collect_pane_ids(ui.pane_root, ids);
    return ids;
  }
  // Marked as started, so the release counts as a drop and not as a click on the tab. The drop
  // point comes from ui, so point() has to be called first.
  bool release_tab(std::uint32_t pane_id, std::size_t index) {
    ui.pointer.capture = capture::TabMove{.tab_index = index, .pane_id = pane_id, .started = true};
    return drag_finish(ui, ctx, area, services);
  }

  // The content fills the window from 0,0, so coordinates in a lone pane are also window
  // coordinates.
  PaneArea area{Rect{0, 0, 800, 600}, 800, 600};
  ReleaseServices services;
};

// Where a dragged tab lands, from one pane holding two tabs or from two
// side-by-side panes of one tab each.
TEST_F(DragFinishTest, ADroppedTabReordersSplitsJoinsOrLeaves) {
  struct Case {
    const char* name;
    bool two_panes;
    float fx, fy;  // the drop point as fractions of the target pane (the other pane with two panes)
    std::size_t panes;
    bool stacked;  // the root split's direction, with two panes after the drop
    bool new_pane_first;
  };
  // In a lone pane of 800 x 600, the fractions 0.5 and 0.85 give the point 400,510 and a split
  // below; 0.1 and 0.5 give 80,300 and a split to the left. Near an edge the pane splits on that
  // side, in the middle the tab joins.
  const std::vector<Case> cases{
      {"lower part of its own pane splits it below", false, 0.5F, 0.85F, 2, true, false},
      {"left part of its own pane splits it to the left", false, 0.1F, 0.5F, 2, false, true},
      {"middle of its own pane only activates it", false, 0.5F, 0.5F, 1, false, false},
      {"top of the other pane splits it above", true, 0.5F, 0.1F, 2, true, true},
      {"middle of the other pane joins it, the emptied pane goes", true, 0.5F, 0.5F, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state for each case, so panes and ids from the last drop do not carry over.
    ui = new_ui_state(ctx, at("a"), [] {}, 800.0F);
    const std::uint32_t source = ui.focused_pane_id;
    std::uint32_t target = source;
    if (c.two_panes) {
      target = *split_pane(ui.pane_root, source, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
      // Has to come before rect_of: the drop point is a fraction of the laid out pane, which would
      // otherwise be measured before the split has reached its target.
      settle_splits(ui.pane_root);
    } else {
      new_tab_here(window_panes(ui), ctx);
      // The first tab is made active again, so that a drop which only activates the dragged tab 1
      // shows as a change.
      focused_pane(ui).active = 0;
    }
    const Rect r = rect_of(target);
    point(r.x + c.fx * r.width, r.y + c.fy * r.height);
    // With two panes the source has a single tab, index 0; otherwise the tab just added, index 1,
    // is dragged.
    EXPECT_TRUE(release_tab(source, c.two_panes ? 0 : 1));
    EXPECT_EQ(pane_ids().size(), c.panes);
    if (c.panes == 2 && !c.two_panes) {
      const PaneSplit& split = *ui.pane_root.split();
      EXPECT_EQ(split.direction == SplitDirection::Stacked, c.stacked);
      // The dropped tab's new pane is the first child when it was dropped to the left, and the
      // second when dropped below.
      const Pane& moved = *(c.new_pane_first ? split.first : split.second)->leaf();
      EXPECT_EQ(moved.tabs.size(), 1U);
      EXPECT_EQ(find_pane(ui.pane_root, source)->tabs.size(), 1U);
      EXPECT_EQ(ui.focused_pane_id, moved.id);
    }
    if (c.panes == 2 && c.two_panes) {
      // The source's only tab left it, so the source went too.
      const PaneSplit& split = *ui.pane_root.split();
      // The root was side by side before. Once the emptied source is gone, the stacked split made
      // inside the target takes its place as the root.
      EXPECT_EQ(split.direction, SplitDirection::Stacked);
      EXPECT_EQ(split.second->leaf()->id, target);
      EXPECT_EQ(split.first->leaf()->tabs.size(), 1U);
      EXPECT_EQ(find_pane(ui.pane_root, source), nullptr);
    }
    // Both ways of ending with one pane leave two tabs with the dragged one at index 1: it was
    // there already, or it joined behind the target's own tab.
    if (c.panes == 1) {
      EXPECT_EQ(focused_pane(ui).tabs.size(), 2U);
      EXPECT_EQ(focused_pane(ui).active, 1U);
    }
  }
}

TEST_F(DragFinishTest, ATabReordersWithinItsOwnStripAndLeavesTheWindowIntoThePendingTransfer) {
  new_tab_here(window_panes(ui), ctx);
  new_tab_here(window_panes(ui), ctx);
  Pane& pane = focused_pane(ui);
  // A distinct location marks the first tab, so it can be followed through the moves.
  pane.tabs[0].location = at("a/sub");
  const PaneLayout layout = layout_panes(ui, area.content);
  const TabStripInsets insets = pane_strip_insets(layout, layout.rects.front(), area.window_width);
  const TabStripLayout strip = layout_tab_strip(tab_strip_tabs(pane), layout.rects.front().rect.width, insets.left,
                                                insets.right);
  // Right of the last tab: the first tab goes to the end.
  point(strip.tabs[2].x + strip.tabs[2].width + 4.0F, strip.tabs[2].y + 10.0F);
  EXPECT_TRUE(release_tab(pane.id, 0));
  ASSERT_EQ(pane.tabs.size(), 3U);
  // Tabs 0, 1, 2 become 1, 2, 0: the marked tab is last, and it is the active one.
  EXPECT_EQ(pane.tabs[2].location, at("a/sub"));
  EXPECT_EQ(pane.active, 2U);

  // Let go outside the window: the tab waits for the application, its load
  // generation renewed; the last tab leaves the root pane a start page.
  point(-20.0, 100.0);
  // Read before the release, because the tab is moved out of the pane by it.
  const std::uint64_t generation = pane.tabs[2].load_generation;
  release_tab(pane.id, 2);
  ASSERT_TRUE(ui.torn_tab);
  EXPECT_EQ(ui.torn_tab->tab.location, at("a/sub"));
  EXPECT_NE(ui.torn_tab->tab.load_generation, generation);
  // Two tabs are left behind, so the source does not have to close.
  EXPECT_FALSE(ui.torn_tab->close_source);
  EXPECT_EQ(focused_pane(ui).tabs.size(), 2U);

  point(100.0, 100.0);
  for (int i = 0; i < 2; ++i) {
    // Set again in each round because a release clears it. The point 100,100 is inside this
    // window, so it is the flag that makes the tab leave. Two rounds take the last two tabs.
    ui.pointer_over_other_window = true;
    release_tab(focused_pane(ui).id, 0);
  }
  ASSERT_TRUE(ui.torn_tab);
  EXPECT_TRUE(ui.torn_tab->close_source);
  EXPECT_FALSE(ui.pointer_over_other_window);
  EXPECT_TRUE(is_welcome_only(focused_pane(ui).tabs));
}

TEST_F(DragFinishTest, TheOnlyTabOfTheOnlyPaneDroppedOnItsBodyChangesNothing) {
  const Rect r = rect_of(ui.focused_pane_id);
  // At 0.9 of the height a pane with a second tab would split below; a lone tab has nothing to
  // split away from.
  point(r.x + r.width / 2, r.y + r.height * 0.9F);
  release_tab(ui.focused_pane_id, 0);
  EXPECT_EQ(pane_ids().size(), 1U);
  EXPECT_EQ(focused_pane(ui).tabs.size(), 1U);
}

TEST_F(DragFinishTest, AReleaseWhosePaneVanishedDoesNothing) {
  point(400.0, 300.0);
  EXPECT_TRUE(release_tab(99, 0)) << "a started drag still repaints";
  // A header press that never started moving would sort by its column, but with no pane 99 nothing
  // changes and no repaint is asked for.
  ui.pointer.capture = capture::ColumnMove{.pane_id = 99, .kind = ColumnKind::Size, .started = false};
  EXPECT_FALSE(drag_finish(ui, ctx, area, services));
  ui.pointer.capture = capture::RubberBand{.pane_id = 99};
  EXPECT_FALSE(drag_finish(ui, ctx, area, services));
  EXPECT_EQ(pane_ids().size(), 1U);
  EXPECT_EQ(focused_pane(ui).tabs.size(), 1U);
  // The capture ends even when its pane is not found, so the pointer is not left holding a drag.
  EXPECT_FALSE(capture_active(ui.pointer.capture));
}

TEST_F(DragFinishTest, ARubberBandClickClearsTheSelectionOnlyWithoutControl) {
  for (const bool control : {false, true}) {
    SCOPED_TRACE(control ? "with Control" : "plain");
    tab().selection = {at("a/f1"), at("a/f2")};
    ui.pointer.capture = capture::RubberBand{.pane_id = ui.focused_pane_id, .additive = control};
    // The selection from before the band is kept beside the capture, and the release must empty it
    // in both cases.
    ui.pointer.companions.band_base_selection = {at("a/f1")};
    // The result follows the change: the plain click clears two entries and repaints, the one with
    // Control keeps them and does not.
    EXPECT_EQ(drag_finish(ui, ctx, area, services), !control);
    EXPECT_EQ(tab().selection.size(), control ? 2U : 0U);
    EXPECT_TRUE(ui.pointer.companions.band_base_selection.empty());
  }
}

TEST_F(DragFinishTest, AClickedHeaderSortsAndAMovedHeaderReorders) {
  const std::uint32_t id = ui.focused_pane_id;
  // Not started means the header was pressed and let go in place, which sorts.
  ui.pointer.capture = capture::ColumnMove{.pane_id = id, .kind = ColumnKind::Size, .started = false};
  EXPECT_TRUE(drag_finish(ui, ctx, area, services));
  EXPECT_EQ(tab().sort_key, sort_key_of_column(ColumnKind::Size));

  // Press the first shown column's header and drag it right past its
  // neighbour's middle: 5 px does nothing, farther it trades places.
  Pane& pane = focused_pane(ui);
  const Rect r = rect_of(id);
  const DetailsListGeometry g = details_list_geometry(pane, r.width, r.height);
  ASSERT_GE(g.columns.columns.size(), 2U);
  const ColumnPosition first = g.columns.columns[0];
  const ColumnPosition second = g.columns.columns[1];
  const float press_x = first.x + first.width / 2;
  const float header_y = g.header_top + g.header_height / 2;
  ui.pointer.capture = capture::ColumnMove{.press_x = press_x, .press_y = header_y, .pane_id = id, .kind = first.kind};
  point(r.x + press_x + 5.0F, r.y + header_y);
  EXPECT_FALSE(drag_update(ui, area.content));
  // For example, with the first column at 0 to 200 and the second at 200 to 300, the press is at
  // 100 and the pointer goes to 400, well past the second's middle at 250.
  point(r.x + second.x + second.width + first.width / 2, r.y + header_y);
  EXPECT_TRUE(drag_update(ui, area.content));
  const auto order_of = [&](ColumnKind kind) {
    return std::find(pane.columns.order.begin(), pane.columns.order.end(), kind) - pane.columns.order.begin();
  };
  // The order has already changed during the drag, before the button is released.
  EXPECT_GT(order_of(first.kind), order_of(second.kind));
  const fs::SortKey sorted = tab().sort_key;
  EXPECT_TRUE(drag_finish(ui, ctx, area, services));
  // The dragged column glides from where it was let go into its new slot.
  ASSERT_TRUE(pane.column_motion.has_value());
  // The motion's positions are indexed by the column kind's value, not by its place in the order.
  const auto slot = static_cast<std::size_t>(first.kind);
  ASSERT_TRUE(pane.column_motion->positions[slot] && pane.column_motion->target_positions[slot]);
  EXPECT_NE(*pane.column_motion->positions[slot], *pane.column_motion->target_positions[slot]);
  EXPECT_EQ(tab().sort_key, sorted) << "a moved header does not sort";
  EXPECT_GT(order_of(first.kind), order_of(second.kind));
}

TEST_F(DragFinishTest, AStackedSplitsDividerStaysNearTheMiddleWhenTheSplitIsTiny) {
  split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::Stacked, ui.next_pane_id, 800.0F, ctx);
  const std::uint32_t split_id = ui.pane_root.split()->split_id;
  // One pointer far above and one far below a split only 40 px high. The ratio is held between
  // 0.45 and 0.55, so the divider stays 18 to 22 px from the split's top.
  for (const double y : {-500.0, 500.0}) {
    ui.pointer.capture = capture::DividerDrag{.split_id = split_id, .x = 0, .y = 0, .width = 800, .height = 40,
                                              .vertical = true};
    point(10.0, y);
    drag_update(ui, area.content);
    EXPECT_GE(ui.pane_root.split()->ratio, 0.45F);
    EXPECT_LE(ui.pane_root.split()->ratio, 0.55F);
  }
}

TEST_F(DragFinishTest, ADividerMeetingTheTopBandStaysRightOfItsButtons) {
  split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
  ui.pointer.capture = capture::DividerDrag{
      .split_id = ui.pane_root.split()->split_id, .x = 0, .y = 0, .width = 800, .height = 600, .vertical = false};
  // The pointer is at the window's left edge, as far as the divider can be pulled towards the
  // buttons.
  point(0.0, 300.0);
  drag_update(ui, area.content);
  // The ratio may not fall below about 88 / 798 = 0.11; the 0.01 allows for float rounding.
  EXPECT_GE(ui.pane_root.split()->ratio * 798.0F, 88.0F - 0.01F) << "the title buttons' clearance";
}

}  // namespace
}  // namespace quorin::ui
