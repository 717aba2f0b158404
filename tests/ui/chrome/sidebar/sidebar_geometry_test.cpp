#include <cmath>

#include <gtest/gtest.h>

#include "sidebar_fixture.h"
#include "store/settings/sidebar_settings.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;
using testing::index_of;
using testing::plain_sidebar;

const SidebarMetrics kMetrics{.font_size = 14, .scale = 1, .top_inset = 40};

TEST(SidebarGeometry, RowHeightsAtFont14) {
  Sidebar s = plain_sidebar(3);
  const SidebarSection& storage = s.sections[index_of(s, Storage)];
  EXPECT_FLOAT_EQ(sidebar_row_height(s.sections[0], kMetrics), 22);
  EXPECT_FLOAT_EQ(sidebar_row_height(storage, kMetrics), 52.4F);
  EXPECT_FLOAT_EQ(min_panel_height(kMetrics), 71);
  EXPECT_FLOAT_EQ(plain_row_height({.font_size = 9, .scale = 1}), 20);  // at least 20
  SidebarSection tree = storage;
  tree.rows[1].tree_kind = TreePayloadKind::Child;  // a tree child is a plain row
  EXPECT_FLOAT_EQ(rows_height_before(tree, 3, kMetrics), 52.4F * 2 + 22);
  EXPECT_FLOAT_EQ(rows_height_before(tree, 99, kMetrics), 52.4F * 2 + 22);
}

TEST(SidebarGeometry, Widths) {
  struct Case {
    float stored;
    float window;
    float progress;
    float target;
    float animated;
  };
  const Case cases[] = {
      {300, 200, 1, 140, 140},    // a narrow window keeps at least 140
      {600, 1000, 1, 500, 500},   // at most half the window
      {400, 1000, 0.5F, 400, 200}, // smoothstep(0.5) = 0.5
      {400, 1000, 0, 400, 0},
  };
  for (const Case& c : cases) {
    Sidebar s = plain_sidebar();
    s.width = s.displayed_width = c.stored;
    s.show_progress = c.progress;
    EXPECT_FLOAT_EQ(sidebar_target_width(s, c.window), c.target) << c.stored << " in " << c.window;
    EXPECT_FLOAT_EQ(sidebar_animated_width(s, c.window), c.animated) << c.stored << " in " << c.window;
    EXPECT_FLOAT_EQ(sidebar_occupied_width(s, c.window), c.animated > 0.5F ? c.animated + 2 : 0);
  }
  Sidebar s = plain_sidebar();
  EXPECT_TRUE(resize_sidebar_to(s, 1000, 302 + 10, 10));
  EXPECT_FLOAT_EQ(s.width, 300);
  EXPECT_FLOAT_EQ(s.displayed_width, 300);
  EXPECT_FALSE(resize_sidebar_to(s, 1000, 302.3F + 10, 10));
  EXPECT_TRUE(resize_sidebar_to(s, 1000, 5000, 0));
  EXPECT_FLOAT_EQ(s.width, 500);
}

TEST(SidebarGeometry, PanelHeights) {
  // Three panels, the middle one collapsed, in 600 px.
  const std::vector<float> h = distribute_panel_heights({0.5F, 0.3F, 0.2F}, {false, true, false}, 600);
  EXPECT_FLOAT_EQ(h[1], 27);
  EXPECT_FLOAT_EQ(h[0], 573 * 0.5F / 0.7F);
  EXPECT_FLOAT_EQ(h[2], 573 * 0.2F / 0.7F);
  // A tiny weight keeps a header; the others give up the overflow.
  const std::vector<float> tiny = distribute_panel_heights({0.99F, 0.01F}, {false, false}, 200);
  EXPECT_FLOAT_EQ(tiny[1], 27);
  EXPECT_NEAR(tiny[0] + tiny[1], 200, 1e-3);
  // Every panel collapsed.
  EXPECT_EQ(distribute_panel_heights({0.5F, 0.5F}, {true, true}, 600), (std::vector<float>{27, 27}));
}

TEST(SidebarGeometry, PanelsWithFewRowsLendTheirRoomToPanelsWithMany) {
  struct Case {
    const char* what;
    std::vector<float> heights, needs;
    std::vector<bool> collapsed;
    std::vector<float> fitted;
  };
  const std::vector<Case> cases{
      // 40 + 20 spare, 60 lacking: all of it moves, by what each spares.
      {"the spare room fills a short panel", {100, 100, 100, 27}, {60, 160, 80, 300}, {false, false, false, true},
       {60, 160, 80, 27}},
      // 40 spare, 100 + 300 lacking: each takes in proportion to its lack.
      {"too little to go round", {100, 100, 100}, {60, 200, 400}, {false, false, false}, {60, 110, 130}},
      {"every panel fits", {100, 100}, {50, 60}, {false, false}, {100, 100}},
      {"no panel fits", {100, 100}, {150, 160}, {false, false}, {100, 100}},
      // A need below the header still leaves the header.
      {"an empty section keeps its header", {100, 100}, {0, 500}, {false, false}, {27, 173}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<float> h = fit_panels_to_content(c.heights, c.needs, c.collapsed);
    ASSERT_EQ(h.size(), c.fitted.size());
    for (std::size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(h[i], c.fitted[i], 1e-3) << i;
  }
}

// At scale 2 in a 640-px tall window the sections with one row take no more
// than that row, and Places and Tags show three rows or more.
TEST(SidebarGeometry, AtScaleTwoTheLongSectionsShowThreeRows) {
  const SidebarMetrics scaled{.font_size = 14, .scale = 2, .top_inset = 40};
  Sidebar s = plain_sidebar();
  const auto fill = [&](SidebarSectionKind kind, std::size_t rows) {
    for (std::size_t r = 0; r < rows; ++r) {
      s.sections[index_of(s, kind)].rows.push_back(SidebarRow{.path = "/row/" + std::to_string(r)});
    }
  };
  fill(Recents, 1);
  fill(Storage, 1);
  fill(Places, 6);
  fill(Tags, 7);
  fill(Layouts, 1);
  const float row = plain_row_height(scaled);
  for (const PanelSpan& span : layout_sidebar_panels(s, scaled, 636)) {
    const SidebarSectionKind kind = s.sections[*panel_section_index(s, span.panel)].kind;
    if (kind == Places || kind == Tags) {
      EXPECT_GE(span.bottom - span.header_bottom, 3 * row) << static_cast<int>(kind);
    } else if (kind != Layouts) {  // the last panel reaches the bottom
      EXPECT_LE(span.bottom - span.header_bottom, section_body_height(s, index_of(s, kind), scaled) + 0.01F)
          << "no room beyond its rows";
    }
  }
}

TEST(SidebarGeometry, PanelSpans) {
  Sidebar s = plain_sidebar();
  // Three visible panels: everything else hidden.
  store::sidebar_hidden.set(sidebar_section_bit(Tags) | sidebar_section_bit(Layouts) |
                            sidebar_section_bit(OpenTabs) | sidebar_section_bit(Places));
  s.panels[1].collapsed = true;
  const std::vector<PanelSpan> spans = layout_sidebar_panels(s, kMetrics, 700);
  ASSERT_EQ(spans.size(), 3U);
  EXPECT_FLOAT_EQ(spans[0].top, 86);
  EXPECT_FLOAT_EQ(spans[0].header_bottom, 113);
  EXPECT_FLOAT_EQ(spans[1].bottom - spans[1].top, 27);
  EXPECT_FLOAT_EQ(spans[1].top, spans[0].bottom + 8);
  EXPECT_FLOAT_EQ(spans[2].bottom, 700);  // the last expanded one reaches the bottom
  EXPECT_EQ(panel_at_y(spans, spans[1].top)->panel, 1U);
  EXPECT_FALSE(panel_at_y(spans, spans[0].bottom + 1));

  // While the filter holds text only the first panel is laid out, expanded.
  s.panels[0].collapsed = true;
  s.filter.query = "abc";
  const std::vector<PanelSpan> one = layout_sidebar_panels(s, kMetrics, 700);
  ASSERT_EQ(one.size(), 1U);
  EXPECT_FLOAT_EQ(one[0].bottom, 700);

  // Halfway through collapsing panel 0 it is between its two heights.
  s.filter.query.clear();
  s.panels[0].collapsed = false;
  const float open_height = layout_sidebar_panels(s, kMetrics, 700)[0].bottom - 86;
  s.panels[0].collapsed = true;
  s.collapse_anim = PanelCollapseAnimation{.panel = 0, .progress = 0.5F, .target = 0};
  const std::vector<PanelSpan> mid = layout_sidebar_panels(s, kMetrics, 700);
  EXPECT_NEAR(mid[0].bottom - mid[0].top, 27 + 0.5F * (open_height - 27), 1e-3);
  store::reset_all_settings_for_tests();
}

// A row too wide for the panel brings a horizontal scrollbar along the
// bottom; scrolled to the end, the last row lies above it, not under it.
TEST(SidebarGeometry, TheLastRowScrollsClearOfTheHorizontalScrollbar) {
  Sidebar s = plain_sidebar(40);
  for (std::size_t p = 1; p < s.panels.size(); ++p) s.panels[p].collapsed = true;
  s.sections[0].rows[5].depth = 12;  // 12 indents + expander + icon: wider than the panel
  const SidebarFrame f = sidebar_frame(s, kMetrics, 1000, 800);
  const PanelSpan span = f.spans.front();
  EXPECT_FLOAT_EQ(panel_vertical_overflow(f, 0), span.header_bottom + 40 * 22 + 10 - span.bottom);
  s.sections[0].scroll_y = 1e6F;
  const SidebarFrame end = sidebar_frame(s, kMetrics, 1000, 800);
  const auto bar = horizontal_scrollbar(end, 0);
  const auto last = row_rect(end, 0, 39);
  ASSERT_TRUE(bar && last);
  EXPECT_LE(last->y + last->height, bar->track.y);
}

TEST(SidebarGeometry, RowsAndScrolling) {
  Sidebar s = plain_sidebar(40);
  // One panel per section; only Recents (panel 0) has room: 40 rows overflow.
  for (std::size_t p = 1; p < s.panels.size(); ++p) s.panels[p].collapsed = true;
  const SidebarFrame f = sidebar_frame(s, kMetrics, 1000, 800);
  const PanelSpan span = f.spans.front();
  const float overflow = panel_vertical_overflow(f, 0);
  EXPECT_FLOAT_EQ(overflow, span.header_bottom + 40 * 22 - span.bottom);
  EXPECT_FLOAT_EQ(panel_content_width(f, 0), 240 - 16 - 2);  // narrower by the scrollbar
  const auto r = row_rect(f, 0, 3);
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->y, 2 + span.header_bottom + 66);
  EXPECT_FLOAT_EQ(r->x, 10);
  EXPECT_EQ(row_index_at_offset(s, 0, 66, kMetrics), 3U);
  EXPECT_FALSE(row_index_at_offset(s, 0, 40 * 22, kMetrics));
  EXPECT_FLOAT_EQ(row_drop_fraction(s, 0, 3, 66 + 11, kMetrics), 0.5F);
  const auto bar = vertical_scrollbar(f, 0);
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->track.x, 2 + 240 - 10);
  EXPECT_FLOAT_EQ(bar->thumb.y, bar->track.y);

  reveal_row(s, kMetrics, 1000, 800, 0, 39);
  EXPECT_FLOAT_EQ(s.sections[0].scroll_y, overflow);
  reveal_row(s, kMetrics, 1000, 800, 0, 2);
  EXPECT_FLOAT_EQ(s.sections[0].scroll_y, 44);
  const SidebarFrame scrolled = sidebar_frame(s, kMetrics, 1000, 800);
  EXPECT_FLOAT_EQ(row_rect(scrolled, 0, 2)->y, 2 + span.header_bottom);
}

TEST(SidebarGeometry, ExpandingRowsShrinkTheBody) {
  Sidebar s = plain_sidebar();
  SidebarSection& places = s.sections[index_of(s, Places)];
  places.rows = {SidebarRow{.path = "/a", .tree_kind = TreePayloadKind::Root, .node_id = 1},
                 SidebarRow{.path = "/a/b", .tree_kind = TreePayloadKind::Child, .node_id = 2, .depth = 1},
                 SidebarRow{.path = "/a/c", .tree_kind = TreePayloadKind::Child, .node_id = 3, .depth = 1},
                 SidebarRow{.path = "/d", .tree_kind = TreePayloadKind::Root, .node_id = 4}};
  const std::size_t i = index_of(s, Places);
  s.expansion = {row_key(places.rows[0], Places), 0, 0.5F, 1};
  const auto run = expanding_rows(s, i, kMetrics);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->first, 1U);
  EXPECT_EQ(run->count, 2U);
  EXPECT_FLOAT_EQ(section_body_height(s, i, kMetrics), 88 - 22);
  EXPECT_FLOAT_EQ(row_offset_in_section(s, i, 3, kMetrics), 66 - 22);
  EXPECT_FLOAT_EQ(row_offset_in_section(s, i, 2, kMetrics), 44);  // inside the run: clipped, not moved
  EXPECT_EQ(row_index_at_offset(s, i, 30, kMetrics), 1U);
  EXPECT_EQ(row_index_at_offset(s, i, 50, kMetrics), 3U);  // the run is cut at 22 + 22
}

TEST(SidebarGeometry, TabsThatDoNotFit) {
  text::FontContext fonts = text::testing::pinned_fonts();
  Sidebar s = plain_sidebar();
  for (SidebarSection& sec : s.sections) sec.title = text::shape_ui_label(fonts, "A fairly long title");
  s.panels = {SidebarPanel{.section_count = 7, .weight = 1, .selected_kind = Storage}};
  const SidebarFrame f = sidebar_frame(s, kMetrics, 1000, 800);
  const std::vector<PanelTab> tabs = layout_panel_tabs(f, 0);
  ASSERT_EQ(tabs.size(), 6U);  // Open Tabs is hidden
  const Rect area = panel_tab_area(f, 0);
  for (const PanelTab& t : tabs) {
    const bool shown = s.sections[t.section].kind == Storage;
    EXPECT_EQ(t.full, shown);
    EXPECT_FLOAT_EQ(t.width, shown ? std::min(std::ceil(text::text_width(s.sections[0].title)) + 30, area.width) : 20);
  }
  EXPECT_FLOAT_EQ(tabs[1].x, tabs[0].x + 22);

  s.width = s.displayed_width = 1200;
  const SidebarFrame wide = sidebar_frame(s, kMetrics, 3000, 800);
  for (const PanelTab& t : layout_panel_tabs(wide, 0)) EXPECT_TRUE(t.full);
}

// The panel the sidebar shows last (panels of hidden sections take no room).
std::size_t last_spanned_panel(const Sidebar& s) {
  return sidebar_frame(s, kMetrics, 1000, 800).spans.back().panel;
}

TEST(SidebarGeometry, RowMenuNearTheBottomOpensUpwards) {
  Sidebar s = plain_sidebar(3);
  for (std::size_t p = 1; p < s.panels.size(); ++p) s.panels[p].collapsed = true;
  const SidebarFrame f = sidebar_frame(s, kMetrics, 1000, 800);
  const PanelSpan span = f.spans.front();
  const float bottom = f.rect.y + span.bottom;
  const Rect below = popup_menu_rect(f, 0, 2, f.rect.y + span.header_bottom, 22);
  EXPECT_FLOAT_EQ(below.y, f.rect.y + span.header_bottom + 20);
  EXPECT_FLOAT_EQ(below.height, 62);
  EXPECT_FLOAT_EQ(below.width, 168);
  EXPECT_FLOAT_EQ(below.x, 10 + 224 - 168);
  const Rect above = popup_menu_rect(f, 0, 2, bottom - 22, 22);
  EXPECT_FLOAT_EQ(above.y, bottom - 22 - 62 + 2);
  // The last panel, open but too short for the menu either way: the menu
  // rises until its last entry is inside the sidebar.
  Sidebar last_open = plain_sidebar(1);
  const std::size_t last = last_spanned_panel(last_open);
  for (std::size_t p = 0; p < last; ++p) last_open.panels[p].weight = 10;
  normalise_panels(last_open);
  const SidebarFrame g = sidebar_frame(last_open, kMetrics, 1000, 800);
  const PanelSpan short_span = g.spans.back();
  ASSERT_EQ(short_span.panel, last);
  const Rect menu = popup_menu_rect(g, last, 3, g.rect.y + short_span.header_bottom, 22);
  ASSERT_GT(menu.height, short_span.bottom - short_span.top);
  EXPECT_LE(menu.y + menu.height, g.rect.y + g.rect.height - 4);
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

TEST(SidebarGeometry, PanesStartRightOfTheOpenSidebar) {
  struct Case {
    float window;
    float progress;
    Rect expected;
  };
  const Rect area{2, 42, 996, 500};  // the window less its margins and the quick bar
  const Case cases[] = {
      {1000, 1, {244, 42, 754, 500}},  // 240 wide, + 2
      {1000, 0, area},                 // hidden: the whole area
      {3, 1, {144, 42, 0, 500}},       // never a negative width
  };
  for (const Case& c : cases) {
    Sidebar s = testing::plain_sidebar();
    s.show_progress = c.progress;
    const Rect area_in{area.x, area.y, c.window == 3 ? 0.0F : area.width, area.height};
    EXPECT_EQ(beside_sidebar(area_in, s, c.window), c.expected) << c.window << " " << c.progress;
  }
}

}  // namespace
}  // namespace quorin::ui
