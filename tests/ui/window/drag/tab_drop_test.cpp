/*
 * Turns pointer positions into drop targets for a dragged tab and then carries such targets out on
 * the window's pane tree. tab_drop_target picks the target, and place_dropped_tab puts the tab
 * there and returns the id of the pane that took it. The tests shape the tree with split_focused
 * and derive their pointer positions from rect_of, so splits must be settled before a rectangle is
 * read.
 */
#include "ui/window/drag/tab_drop.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "store/quickbar/quick_bar.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

using TabDropKind = TabDropTarget::Kind;

// A window whose panes fill (100, 0) … (900, 600) of a 1000 x 700 window,
// so the point (50, 300) lies inside the window but off the panes.
class TabDropTest : public quorin::testing::UiWindowTest {
 protected:
  TabDropTest() {
    dir.mkdir("a");
    open_window(at("a"));
  }

  // Ends a split's movement at once, in both branches, by making the target ratio the current one;
  // otherwise a rectangle could be read while a pane is still on its way.
  void settle_splits(PaneNode& node) {
    if (PaneSplit* s = node.split()) {
      s->current_ratio = s->ratio;
      s->swap_progress = 0.0F;
      settle_splits(*s->first);
      settle_splits(*s->second);
    }
  }
  std::uint32_t split_focused(SplitDirection direction) {
    const std::uint32_t id = *split_pane(ui.pane_root, ui.focused_pane_id, direction, ui.next_pane_id, 800.0F, ctx);
    settle_splits(ui.pane_root);
    return id;
  }
  // Lays the panes out anew on each call, so it sees splits made since the last one. The id must
  // belong to a pane in the tree.
  Rect rect_of(std::uint32_t id) { return *pane_rect_of(layout_panes(ui, area.content), id); }
  Tab tab_at(std::string_view relative) { return ui::file_tab_from_session(ctx, at(relative)); }
  std::vector<std::uint32_t> pane_ids() {
    std::vector<std::uint32_t> ids;
    collect_pane_ids(ui.pane_root, ids);
    return ids;
  }

  PaneArea area{Rect{100, 0, 800, 600}, 1000, 700};
};

TEST_F(TabDropTest, EachPlaceOfTheWindowGivesItsKindOfTarget) {
  const std::uint32_t left = ui.focused_pane_id;
  // The left pane gets its second tab before the split, so appending to its strip means index 2;
  // the new right pane has one tab and gives index 1.
  new_tab_here(window_panes(ui), ctx);
  const std::uint32_t right = split_focused(SplitDirection::SideBySide);
  ui.focused_pane_id = left;
  const Rect l = rect_of(left);
  const Rect r = rect_of(right);
  const float strip = find_pane(ui.pane_root, left)->tab_strip_height;
  ASSERT_GT(strip, 0.0F);
  struct Case {
    const char* name;
    float x, y;
    TabDropTarget want;
  };
  // Positions are mostly fractions of a pane: (0.1, 0.2) lies in the left and the top band at
  // once, so that case settles which wins. x = 50 is left of the panes, which start at 100, and x
  // = 1200 is past the window's width of 1000.
  const std::vector<Case> cases{
      {"right of the last tab of the strip appends", l.x + l.width - 40, l.y + strip / 2,
       {.kind = TabDropKind::Strip, .pane_id = left, .index = 2}},
      {"the strip's lower edge still counts as the strip", r.x + r.width - 40, r.y + strip,
       {.kind = TabDropKind::Strip, .pane_id = right, .index = 1}},
      {"the top band beats the left band", l.x + 0.1F * l.width, l.y + 0.2F * l.height,
       {.kind = TabDropKind::Split, .pane_id = left, .direction = SplitDirection::Stacked, .after = false}},
      {"the bottom band splits below", r.x + 0.5F * r.width, r.y + 0.9F * r.height,
       {.kind = TabDropKind::Split, .pane_id = right, .direction = SplitDirection::Stacked, .after = true}},
      {"the right band splits beside", r.x + 0.9F * r.width, r.y + 0.5F * r.height,
       {.kind = TabDropKind::Split, .pane_id = right, .direction = SplitDirection::SideBySide, .after = true}},
      {"the middle joins the pane", r.x + 0.5F * r.width, r.y + 0.5F * r.height,
       {.kind = TabDropKind::Pane, .pane_id = right}},
      {"off the panes the focused pane takes it", 50, 300, {.kind = TabDropKind::Pane, .pane_id = left}},
      {"outside the window nothing does", 1200, 300, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tab_drop_target(ui, area, c.x, c.y), c.want);
  }
  // One pixel past the left pane's right edge is on the divider. The fields are compared singly,
  // as the target also carries the divider's rectangle, which is not checked here.
  const TabDropTarget divider = tab_drop_target(ui, area, l.x + l.width + 1, l.y + l.height / 2);
  EXPECT_EQ(divider.kind, TabDropKind::Chain);
  EXPECT_EQ(divider.direction, SplitDirection::SideBySide);
  EXPECT_EQ(divider.divider.split_id, ui.pane_root.split()->split_id);
}

// A tab dropped on a divider between three side-by-side panes makes four
// panes of equal share, the new one receiving the tab.
TEST_F(TabDropTest, ADividerDropJoinsTheRowAndEvensItOut) {
  split_focused(SplitDirection::SideBySide);
  split_focused(SplitDirection::SideBySide);
  ASSERT_EQ(pane_ids().size(), 3U);
  const Rect first = rect_of(pane_ids()[0]);
  const TabDropTarget target = tab_drop_target(ui, area, first.x + first.width + 1, first.y + first.height / 2);
  ASSERT_EQ(target.kind, TabDropKind::Chain);
  const std::uint32_t id = place_dropped_tab(ui, target, tab_at("a"), area);
  // The drop sets new ratios, so the widths are compared only once these are settled; four equal
  // shares of 800 are at most 200 each.
  settle_splits(ui.pane_root);
  ASSERT_EQ(pane_ids().size(), 4U);
  EXPECT_EQ(find_pane(ui.pane_root, id)->tabs.size(), 1U);
  for (const std::uint32_t pane : pane_ids()) EXPECT_NEAR(rect_of(pane).width, rect_of(id).width, 2.0F);
}

// A start page shown alone gives way to the tab; a target that closed
// meanwhile hands the tab to the focused pane rather than losing it.
TEST_F(TabDropTest, AStartPageGivesWayAndAGoneTargetFallsBackToTheFocusedPane) {
  ui = new_ui_state(ctx, fs::welcome_location(), [] {}, 800.0F);
  const std::uint32_t pane = ui.focused_pane_id;
  // Index 5 is past the end of the one-tab strip, yet the drop succeeds, and the count stays at 1
  // because the start page is replaced.
  EXPECT_EQ(place_dropped_tab(ui, {.kind = TabDropKind::Strip, .pane_id = pane, .index = 5}, tab_at("a"), area), pane);
  const Pane& p = *find_pane(ui.pane_root, pane);
  ASSERT_EQ(p.tabs.size(), 1U);
  EXPECT_EQ(p.tabs[0].location, at("a"));

  // No pane or split has the id 99. Each of the three drops adds a tab to the one placed above, 1
  // + 3 = 4, and none may split the pane.
  for (const TabDropTarget& gone :
       {TabDropTarget{.kind = TabDropKind::Split, .pane_id = 99},
        TabDropTarget{.kind = TabDropKind::Chain, .divider = {.split_id = 99, .rect = {}, .stacked = false}},
        TabDropTarget{.kind = TabDropKind::Pane, .pane_id = 99}}) {
    EXPECT_EQ(place_dropped_tab(ui, gone, tab_at("a"), area), pane);
  }
  EXPECT_EQ(find_pane(ui.pane_root, pane)->tabs.size(), 4U);
  EXPECT_EQ(pane_ids().size(), 1U);
}

}  // namespace
}  // namespace quorin::ui
