#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "gpu/instances.h"
#include "sidebar_fixture.h"
#include "support/ui_window_fixture.h"
#include "ui/chrome/sidebar/hosted_panels.h"
#include "ui/chrome/sidebar/hosted_section_paint.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;

class HostedPanels : public quorin::testing::UiWindowTest {
 protected:
  // Two panes side by side, both on the Tags section.
  void open_two_tag_panes() {
    dir.mkdir("one");
    open_window(at("one"));
    const fs::Location tags = fs::sidebar_section_location(sidebar_section_slot(Tags));
    active_tab(pane()).location = tags;
    ASSERT_TRUE(split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, ui.next_pane_id, 800, ctx));
    walk_panes(ui.pane_root, [&](Pane& p) { active_tab(p).location = tags; });
  }
  std::vector<PaneRect> groups(float width) const { return layout_panes(ui, Rect{0, 40, width, 600}).rects; }
  Sidebar& s() { return *ui.sidebar; }
};

// One section in two tab groups: the first on screen hosts it, the sidebar
// hides it. A resize moves the panel and keeps the hover; a change of hands
// drops the hover.
TEST_F(HostedPanels, OneSectionInTwoGroups) {
  open_two_tag_panes();
  const std::vector<PaneRect> wide = groups(800);
  ASSERT_EQ(wide.size(), 2U);
  EXPECT_EQ(collect_window_hosted_panels(ui, wide), HostedChange::all);
  ASSERT_EQ(s().hosted.size(), 1U);
  const HostedSidebarPanel& panel = s().hosted[0];
  EXPECT_EQ(panel.kind, Tags);
  EXPECT_EQ(panel.pane_id, wide[0].pane_id);
  const Pane& first = *find_pane(ui.pane_root, wide[0].pane_id);
  EXPECT_FLOAT_EQ(panel.pane.y, wide[0].rect.y + first.tab_strip_height);
  EXPECT_EQ(s().hidden_here, std::vector<SidebarSectionKind>{Tags});
  const std::size_t p = s().panels.size();

  EXPECT_EQ(collect_window_hosted_panels(ui, wide), HostedChange::none);
  s().hover = SidebarHit{.kind = SidebarHit::Row, .first = p};
  EXPECT_EQ(collect_window_hosted_panels(ui, groups(640)), HostedChange::rects);
  EXPECT_EQ(s().hover.kind, SidebarHit::Row) << "a resize keeps the hover";

  active_tab(*find_pane(ui.pane_root, wide[0].pane_id)).location = at("one");
  EXPECT_EQ(collect_window_hosted_panels(ui, groups(640)), HostedChange::all);
  ASSERT_EQ(s().hosted.size(), 1U);
  EXPECT_EQ(s().hosted[0].pane_id, wide[1].pane_id) << "the other group takes it over";
  EXPECT_EQ(s().hover.kind, SidebarHit::Nothing);
}

// The hosted panel paints its rows inside the pane that hosts it, and
// nothing for another pane showing the same section.
TEST(HostedSectionPaint, RowsInTheHostingPaneOnly) {
  Sidebar s = testing::plain_sidebar(3);
  s.hosted = {HostedSidebarPanel{.kind = Tags, .pane = Rect{400, 100, 300, 400}, .pane_id = 7}};
  s.hidden_here = {Tags};
  const SidebarFrame frame = sidebar_frame(s, SidebarMetrics{}, 1000, 700);
  const SidebarPaintContext ctx{.frame = frame, .colours = sidebar_colours(store::theme_palette())};
  const auto drawn = [&](std::uint32_t pane_id) {
    gpu::FrameLayers layers(1000, 700);
    s.hover = SidebarHit{.kind = SidebarHit::Row, .first = testing::index_of(s, Tags), .second = 1};
    draw_hosted_section(layers, ctx, Tags, pane_id);
    return layers.layers[0].rects;
  };
  const auto rects = drawn(7);
  ASSERT_FALSE(rects.empty());
  EXPECT_TRUE(std::ranges::all_of(rects, [](const gpu::RectInstance& r) { return r.x >= 400 && r.x < 700; }));
  EXPECT_TRUE(drawn(8).empty());
}

// Switching a panel from its first to its last section scrolls its tab
// strip just far enough that the last tab is whole.
TEST(PanelTabScroll, BringsTheShownTabIntoView) {
  Sidebar s = testing::plain_sidebar();
  s.panels = {SidebarPanel{.section_count = s.sections.size(), .weight = 1, .selected_kind = s.sections[0].kind}};
  s.width = s.wide_width = s.displayed_width = 140;
  const SidebarMetrics m{};
  sync_panel_tab_scroll(s, m, 1000, 700);
  EXPECT_FLOAT_EQ(s.panels[0].tab_scroll, 0);
  EXPECT_EQ(s.panels[0].shown_kind, s.sections[0].kind);
  s.panels[0].selected_kind = s.sections[panel_sections(s, 0).back()].kind;
  sync_panel_tab_scroll(s, m, 1000, 700);
  const SidebarFrame f = sidebar_frame(s, m, 1000, 700);
  const Rect area = panel_tab_area(f, 0);
  const PanelTab last = layout_panel_tabs(f, 0).back();
  EXPECT_GT(s.panels[0].tab_scroll, 0);
  EXPECT_NEAR(last.x + last.width - s.panels[0].tab_scroll, area.x + area.width, 0.01);
}

}  // namespace
}  // namespace quorin::ui
