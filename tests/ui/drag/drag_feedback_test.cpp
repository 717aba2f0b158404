/*
 * Checks the rectangles drawn as feedback while something is dragged over the panes: a tab, a
 * sidebar panel tab or files. The fixture builds two settled panes on a small folder and computes
 * their layout once. Each test then sets the drag state and pointer directly in the UI state and
 * collects what draw_drag_feedback emits. Rectangles are compared by index, so the drawing order
 * is part of what is tested: the zone or row highlight comes first, the title or badge after it.
 */
#include "ui/drag/drag_feedback.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "gpu/instances.h"
#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_reset.h"
#include "support/temp_dir.h"
#include "ui/details/details_list_geometry.h"
#include "ui/panes/pane_area_hit.h"
#include "ui/panes/pane_tree.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/sidebar/sidebar.h"
#include "ui/ui_state.h"

namespace quorin::ui {
namespace {

// Two panes side by side on folder "a" (rows: sub, f1).
class DragFeedbackTest : public ::testing::Test {
 protected:
  // The order matters: settings are reset and the quick bar turned off before the state is built,
  // and the split is settled before the layout is computed, because the tests take their pointer
  // positions from that layout.
  DragFeedbackTest() {
    store::reset_all_settings_for_tests();
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    dir.write("a/f1", "x");
    dir.mkdir("a/sub");
    ui = new_ui_state(ctx, (dir.path() / "a").string(), [] {}, 800.0F);
    left = ui.focused_pane_id;
    right = *split_pane(ui.pane_root, left, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
    settle(ui.pane_root);
    layout = layout_panes(ui, content);
  }
  ~DragFeedbackTest() override { store::reset_all_settings_for_tests(); }

  // Ends the split's transition at once by moving the current ratio to its target, then does the
  // same for both children. A leaf has no split and stops the recursion. Without this the layout
  // could catch the panes midway.
  static void settle(PaneNode& node) {
    if (PaneSplit* s = node.split()) {
      s->current_ratio = s->ratio;
      s->swap_progress = 0.0F;
      settle(*s->first);
      settle(*s->second);
    }
  }
  // The id must be in the layout, as the lookup is dereferenced unchecked.
  Rect rect_of(std::uint32_t id) { return *pane_rect_of(layout, id); }
  // Draws into a fresh list on each call, so the result reflects only the present drag state and
  // pointer. The layout is not computed again, so a test that changes the panes must refresh it
  // first.
  std::vector<Rect> drawn() {
    gpu::DrawList list;
    draw_drag_feedback(list, ui, layout, 800, 600, palette, 14);
    std::vector<Rect> rects;
    for (const gpu::RectInstance& r : list.rects) rects.push_back(Rect{r.x, r.y, r.width, r.height});
    return rects;
  }

  testing::EnglishTexts english;
  testing::TempDir dir;
  fs::TabContext ctx;
  UiState ui;
  Rect content{0, 0, 800, 600};
  PaneLayout layout;
  store::ThemePalette palette{};
  std::uint32_t left = 0, right = 0;
};

TEST_F(DragFeedbackTest, ATabOverAnotherPaneShowsItsSplitZoneNotOverItsOwnStrip) {
  ui.pointer.capture = capture::TabMove{.tab_index = 0, .pane_id = left, .started = true};
  const Rect own = rect_of(left);
  ui.pointer_x = own.x + 40;
  // Half the strip's height puts the pointer inside the dragged tab's own strip.
  ui.pointer_y = own.y + focused_pane(ui).tab_strip_height / 2;
  EXPECT_TRUE(drawn().empty()) << "over its own strip only the insert marker would show";

  // The lower band of the other pane: its bottom half.
  const Rect other = rect_of(right);
  ui.pointer_x = other.x + other.width / 2;
  // Nine tenths down at mid-width lies in the bottom band, away from the sides.
  ui.pointer_y = other.y + other.height * 0.9F;
  const std::vector<Rect> rects = drawn();
  ASSERT_EQ(rects.size(), 1U);
  EXPECT_EQ(rects[0], split_drop_zone(PaneRect{right, other}, static_cast<float>(ui.pointer_x),
                                      static_cast<float>(ui.pointer_y)).highlight);
  EXPECT_GT(rects[0].y, other.y + other.height / 3) << "the lower half";
}

// A sidebar panel tab carried over the panes shows the zone it would open
// in and its title beside the pointer; with no label (over the sidebar)
// the panes show nothing.
TEST_F(DragFeedbackTest, APanelTabOverThePanesShowsItsZoneAndTitle) {
  ui.sidebar->tab_drag = SectionTabDrag{.kind = SidebarSectionKind::Tags};
  const Rect other = rect_of(right);
  ui.pointer_x = other.x + other.width * 0.9F;
  ui.pointer_y = other.y + other.height / 2;
  // The drag alone draws nothing; the zone appears only once set_drag_label has stored a title.
  EXPECT_TRUE(drawn().empty());
  text::FontContext fonts = text::testing::pinned_fonts();
  fs::TabContext shaping;
  // The lambda holds the fonts by reference, so they must outlive its use.
  shaping.shape_label = [&](std::string_view text) {
    return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, text));
  };
  ASSERT_TRUE(
      set_drag_label(ui, "Tags", shaping, static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y)));
  const std::vector<Rect> rects = drawn();
  ASSERT_GE(rects.size(), 3U) << "the zone, then the title's frame and fill";
  EXPECT_EQ(rects[0], split_drop_zone(PaneRect{right, other}, static_cast<float>(ui.pointer_x),
                                      static_cast<float>(ui.pointer_y)).highlight);
  EXPECT_GE(rects[0].x, other.x + other.width / 2) << "the right half";
  // The pointer is a tenth of the pane's width from its right edge, so a title placed beside it
  // could otherwise run past x 800.
  EXPECT_LE(rects[2].x + rects[2].width, 800.0F) << "the title stays inside the window";
}

TEST_F(DragFeedbackTest, AFileDragHighlightsTheFolderRowWithItsCountBadge) {
  const Rect r = rect_of(right);
  Pane* pane = find_pane_cached(ui, right);
  const DetailsListGeometry g = details_list_geometry(*pane, r.width, r.height);
  ui.pointer.companions.dragged_paths = {"/elsewhere/x"};
  ui.pointer.capture = capture::FileDrag{.tab_index = 0, .pane_id = left, .started = true};
  ui.pointer_x = r.x + 60;
  // list_top is relative to the pane, so the pane's y is added. Half a row further down is the
  // middle of the first row.
  ui.pointer_y = r.y + g.list_top + g.row_height / 2;  // the row of "sub"
  const std::vector<Rect> rects = drawn();
  ASSERT_EQ(rects.size(), 2U) << "the highlight, then the badge";
  // The highlight covers the full pane width and exactly one row, not half the pane as for a tab.
  EXPECT_EQ(rects[0], (Rect{r.x, r.y + g.list_top, r.width, g.row_height}));
  // The badge sits 12 to the right of the pointer.
  EXPECT_EQ(rects[1].x, static_cast<float>(ui.pointer_x) + 12.0F);
  EXPECT_EQ(rects[1].height, 20.0F);

  // Nowhere to drop (outside every pane): the badge alone.
  ui.pointer_x = 900;
  EXPECT_EQ(drawn().size(), 1U);
}

}  // namespace
}  // namespace quorin::ui
