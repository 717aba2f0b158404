/*
 * Places a preview tab with the pointer in a window of two panes and checks where it lands, which
 * pane it follows and what the activity log records. A placement starts from a source pane, may
 * hover, and ends with one press, which leaves the mode whether or not it hit a target. Placing
 * also marks the source tab, which keeps that tab's details panel aside; the slot in marks
 * remembers the mark so that it can be cleared later.
 */
#include "ui/window/actions/preview_placement_actions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/activity/activity_log.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {
namespace {

// A window whose two side-by-side panes fill (0, 0) … (800, 600).
class PreviewPlacementActions : public quorin::testing::UiWindowTest {
 protected:
  PreviewPlacementActions() {
    dir.mkdir("a");
    open_window(at("a"));
    left = ui.focused_pane_id;
    right = *split_pane(ui.pane_root, left, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
    settle(ui.pane_root);
    // The tests count on the left pane having the focus at the start, whatever the split did to
    // it.
    ui.focused_pane_id = left;
  }
  // Jumps every split below the node to its end state, so the rectangles computed later are final
  // ones and not those of a split still moving. A node without a split ends the recursion.
  static void settle(PaneNode& node) {
    if (PaneSplit* s = node.split()) {
      s->current_ratio = s->ratio;
      s->swap_progress = 0.0F;
      settle(*s->first);
      settle(*s->second);
    }
  }
  // The id must belong to a pane in the layout, since the optional result is dereferenced.
  Rect rect_of(std::uint32_t id) { return *pane_rect_of(layout_panes(ui, area.content), id); }
  std::vector<std::uint32_t> pane_ids() {
    std::vector<std::uint32_t> ids;
    collect_pane_ids(ui.pane_root, ids);
    return ids;
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  PaneArea area{Rect{0, 0, 800, 600}, 800, 600};
  std::uint32_t left = 0, right = 0;
  TabMarkSlot marks;
};

TEST_F(PreviewPlacementActions, APressOnAHalfSplitsThePreviewTabOffBesideIt) {
  ASSERT_TRUE(start_preview_placement(ui, fonts, left));
  EXPECT_TRUE(ui.preview_placement.active);
  EXPECT_EQ(ui.preview_placement.labels.size(), 2U);
  const Rect r = rect_of(right);
  // Ten pixels inside the right edge at mid-height falls on the right pane's outer half, so the
  // press makes a new pane there instead of adding a tab.
  const float x = r.x + r.width - 10, y = r.y + r.height / 2;
  EXPECT_TRUE(preview_placement_hover(ui, area, x, y));
  EXPECT_EQ(ui.preview_placement.target.kind, PlacementTarget::Kind::Half);
  EXPECT_FALSE(preview_placement_hover(ui, area, x, y + 1));  // the same half: nothing to redraw

  EXPECT_TRUE(preview_placement_press(ui, ctx, marks, area, x, y));
  EXPECT_FALSE(ui.preview_placement.active);
  const std::vector<std::uint32_t> ids = pane_ids();
  // The new pane's id is not known beforehand, so ids[2] is compared with itself; what the line
  // proves is that there are three panes and that left and right kept their places before the new
  // one.
  ASSERT_EQ(ids, (std::vector<std::uint32_t>{left, right, ids[2]}));
  const Pane& placed = *find_pane(ui.pane_root, ids[2]);
  EXPECT_EQ(ui.focused_pane_id, placed.id);
  ASSERT_EQ(placed.tabs.size(), 1U);
  ASSERT_TRUE(placed.tabs[0].preview);
  EXPECT_EQ(placed.tabs[0].preview->follow.kind, fs::PreviewFollow::Kind::Group);
  // The preview follows the source pane, although the press was on the right pane and the focus
  // has moved to the new one.
  EXPECT_EQ(placed.tabs[0].preview->follow.pane_id, left);
  const std::vector<store::ActivityEntry> log = store::activity_entries();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front().kind, store::ActivityKind::pv_new);
  ASSERT_FALSE(log.front().names.empty());
  EXPECT_EQ(log.front().names[0], "3");
  EXPECT_EQ(log.front().detail, "3");  // what its toast names
  // The left folder tab feeds the preview now; its details panel was closed,
  // so nothing stepped aside and the entry offers no Undo.
  EXPECT_NE(active_tab(*find_pane(ui.pane_root, left)).preview_feed_mark, 0U);
  EXPECT_EQ(log.front().extra, 0U);
}

// A shown details panel steps aside for the placed preview; the toast's
// Undo (the stored mark cleared) brings it back. A second placement from a
// marked tab leaves its mark, and the slot, as they were.
TEST_F(PreviewPlacementActions, ThePlacementPutsTheSourcesShownPanelAsideUntilItsMarkIsCleared) {
  Tab& source = active_tab(*find_pane(ui.pane_root, left));
  source.preview_hidden = false;
  ASSERT_TRUE(side_details_shown(source));
  const Rect r = rect_of(right);
  ASSERT_TRUE(start_preview_placement(ui, fonts, left));
  preview_placement_press(ui, ctx, marks, area, r.x + r.width / 2, r.y + r.height / 2);
  EXPECT_FALSE(side_details_shown(source));
  // The mark alone puts the panel aside. The tab's own setting is untouched, which is why clearing
  // the mark is enough to show the panel again.
  EXPECT_FALSE(source.preview_hidden);
  ASSERT_TRUE(marks.stored);
  EXPECT_EQ(source.preview_feed_mark, *marks.stored);
  // 1 records that a panel stepped aside, so this entry has something to undo.
  EXPECT_EQ(store::activity_entries().front().extra, 1U);

  const std::uint64_t first = *marks.stored;
  ASSERT_TRUE(start_preview_placement(ui, fonts, left));
  // The earlier press in the middle added a tab without splitting, so r still describes the right
  // pane.
  preview_placement_press(ui, ctx, marks, area, r.x + r.width / 2, r.y + r.height / 2);
  EXPECT_EQ(source.preview_feed_mark, first);
  EXPECT_EQ(marks.stored, first);
  // The panel was already aside, so this placement moved nothing and its entry has nothing to
  // undo.
  EXPECT_EQ(store::activity_entries().front().extra, 0U);

  EXPECT_TRUE(clear_stored_tab_mark(ui.pane_root, marks));
  EXPECT_TRUE(side_details_shown(source));
}

TEST_F(PreviewPlacementActions, APressOnNothingOrAGoneSourceOnlyCloses) {
  const std::size_t tabs = find_pane(ui.pane_root, left)->tabs.size();
  ASSERT_TRUE(start_preview_placement(ui, fonts, left));
  // The point lies outside the 800 by 600 area. The press still returns true, because it closed
  // the mode, but no pane is added.
  EXPECT_TRUE(preview_placement_press(ui, ctx, marks, area, 900, 700));
  EXPECT_FALSE(ui.preview_placement.active);
  EXPECT_EQ(pane_ids().size(), 2U);

  // The middle of a pane adds the tab last, but not once its source is gone.
  ASSERT_TRUE(start_preview_placement(ui, fonts, left));
  // No pane has the id 99, so this acts like a source closed while the user was choosing. The
  // press below hits a valid target and still adds nothing.
  ui.preview_placement.source_pane = 99;
  const Rect l = rect_of(left);
  preview_placement_press(ui, ctx, marks, area, l.x + l.width / 2, l.y + l.height / 2);
  EXPECT_EQ(find_pane(ui.pane_root, left)->tabs.size(), tabs);
  EXPECT_FALSE(start_preview_placement(ui, fonts, 99));

  // With a source that exists, the same press appends the preview tab to the pane under the
  // pointer, and the focus is on that pane, not on the source.
  ASSERT_TRUE(start_preview_placement(ui, fonts, right));
  preview_placement_press(ui, ctx, marks, area, l.x + l.width / 2, l.y + l.height / 2);
  EXPECT_EQ(find_pane(ui.pane_root, left)->tabs.size(), tabs + 1);
  EXPECT_TRUE(find_pane(ui.pane_root, left)->tabs.back().preview);
  EXPECT_EQ(ui.focused_pane_id, left);
}

}  // namespace
}  // namespace quorin::ui
