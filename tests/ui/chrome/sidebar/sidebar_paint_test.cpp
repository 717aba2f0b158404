/*
 * Paints a whole sidebar into in-memory frame layers, then looks for single rectangles and glyphs
 * by colour, position and size. The expected places come from the same geometry that the window
 * uses: sidebar_frame lays the sidebar out, and row_rect, panel_rect or the hit test say where a
 * part lies. A test first puts the Sidebar in the state it wants, then paints it, because
 * SidebarPainted draws once in its constructor and does not follow later changes. Window size and
 * metrics are shared constants, so the painted frame and the one a test asks for agree as long as
 * the Sidebar stays the same between them.
 */
#include "ui/chrome/sidebar/sidebar_paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sidebar_fixture.h"
#include "store/themes/theme_palette.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_section_paint.h"
#include "ui/chrome/sidebar/sidebar_steps.h"
#include "ui/chrome/sidebar/storage_rows.h"
#include "ui/chrome/sidebar/tag_actions.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;
using testing::index_of;
using testing::plain_sidebar;

constexpr float kSidebarPaintW = 1280;
constexpr float kSidebarPaintH = 800;
// Font size 14 at scale 1 is what the pixel numbers in the tests below rest on, such as 22, 18 or
// 21. Changing either value means working those out again.
const SidebarMetrics kSidebarPaintMetrics{.font_size = 14, .scale = 1, .top_inset = 40};

// Compares all four channels, so two fills that differ just in alpha are told apart. The small
// tolerance allows for float rounding.
bool near_colour(const gpu::RectInstance& r, gpu::Color c) {
  const auto want = gpu::unpack_rgba(c);
  return std::abs(r.r - want[0]) < 1e-3F && std::abs(r.g - want[1]) < 1e-3F && std::abs(r.b - want[2]) < 1e-3F &&
         std::abs(r.a - want[3]) < 1e-3F;
}

bool near(float a, float b) { return std::abs(a - b) < 0.01F; }

// Paints the sidebar as the window would and keeps the layers.
struct SidebarPainted {
  // Layer 0 holds the panels and rows that the tests look at, and layer 1 the tab being dragged.
  gpu::FrameLayers layers{static_cast<std::uint32_t>(kSidebarPaintW), static_cast<std::uint32_t>(kSidebarPaintH)};
  SidebarColours colours = sidebar_colours(store::theme_palette());
  text::TextLayout ellipsis;

  // The text is moved into the member first, since the paint context points at that member while
  // drawing. Icons are null, so the tests need no icon source.
  explicit SidebarPainted(const Sidebar& s, text::TextLayout dots = {}) : ellipsis(std::move(dots)) {
    const SidebarFrame f = sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH);
    const SidebarPaintContext ctx{.frame = f, .colours = colours, .icons = nullptr, .ellipsis = &ellipsis};
    draw_sidebar(layers, ctx, store::theme_palette(), {});
  }
  // The rectangles of layer `layer` in the colour at (x, y, width, height).
  std::size_t count(gpu::Color c, float x, float y, float w, float h, std::size_t layer = 0) const {
    std::size_t n = 0;
    for (const gpu::RectInstance& r : layers.layers[layer].rects) {
      // The bool adds 1 for a rectangle that matches in colour and in all four measures. A fill
      // painted twice at one place gives 2, which is why the tests compare with exactly 1.
      n += near_colour(r, c) && near(r.x, x) && near(r.y, y) && near(r.width, w) && near(r.height, h);
    }
    return n;
  }
};

TEST(SidebarPaint, RowFillsFollowHoverAndTheCurrentFolder) {
  struct Case {
    const char* name;
    bool hovered;
    bool current;
    int expected;  // 0 none, 1 hover, 2 selected, 3 selected and hovered
  };
  const Case cases[] = {{"plain", false, false, 0},
                        {"hovered", true, false, 1},
                        {"current", false, true, 2},
                        {"current and hovered", true, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sidebar s = plain_sidebar(3);
    const std::size_t recents = index_of(s, Recents);
    if (c.hovered) s.hover = SidebarHit{SidebarHit::Row, 0, recents, 1};
    // The current folder is matched by path, and the other sections have a "/row/1" too. The
    // position passed to count is what ties the check to Recents.
    if (c.current) s.current_folder = "/row/1";
    const SidebarPainted p(s);
    const Rect row = *row_rect(sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH), recents, 1);
    const gpu::Color fills[] = {p.colours.hover, p.colours.selected, p.colours.selected_hover};
    for (int k = 0; k < 3; ++k) {
      // A row's fill leaves 2 px free above and below, hence y + 2 and height - 4. Fill k is
      // wanted once when expected is k + 1: for 3 that is selected_hover alone, with neither the
      // hover nor the selected fill under it, and for 0 no fill matches.
      EXPECT_EQ(p.count(fills[k], row.x, row.y + 2, row.width, row.height - 4), c.expected == k + 1 ? 1u : 0u)
          << "fill " << k;
    }
  }
  // A hovered row of another section lights nothing here.
  Sidebar s = plain_sidebar(3);
  // The row number is the same as the one checked, so this fails if the painter compares the row
  // and forgets the section.
  s.hover = SidebarHit{SidebarHit::Row, 0, index_of(s, Places), 1};
  const SidebarPainted p(s);
  const Rect row =
      *row_rect(sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH), index_of(s, Recents), 1);
  EXPECT_EQ(p.count(p.colours.hover, row.x, row.y + 2, row.width, row.height - 4), 0u);
}

// The painter places rows incrementally; the hit test asks the geometry.
// Both must agree, whatever makes rows move: mixed heights, the tag
// editor, a folder folding half-way.
TEST(SidebarPaint, RowsArePaintedWhereTheHitTestFindsThem) {
  struct Case {
    const char* name;
    SidebarSectionKind kind;
    std::size_t lit;
  };
  // The lit row lies below whatever shifts the rows: storage row 4 follows the plain-height row 3,
  // places row 5 follows the three folding children, and tag row 3 follows the editor open at row
  // 1. An error in the running offset would therefore show in its position.
  const Case cases[] = {{"plain", Recents, 5}, {"storage", Storage, 4}, {"folding", Places, 5}, {"tag editor", Tags, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sidebar s = plain_sidebar(6);
    for (const SidebarSectionInfo& info : sidebar_section_table()) {
      // Hiding the other kinds leaves the tested section as the one shown.
      if (info.kind != c.kind) s.hidden_here.push_back(info.kind);
    }
    const std::size_t i = index_of(s, c.kind);
    auto& rows = s.sections[i].rows;
    if (c.kind == Storage) {
      rows[3].tree_kind = TreePayloadKind::Child;  // a plain-height row among two-line ones
      rows[3].depth = 1;
    }
    if (c.kind == Places) {
      rows[0].tree_kind = TreePayloadKind::Root;
      rows[0].node_id = 7;
      rows[0].expander = kRowExpanded;
      for (std::size_t r = 1; r <= 3; ++r) {
        rows[r].tree_kind = TreePayloadKind::Child;
        rows[r].depth = 1;
      }
      start_row_expansion(s, row_key(rows[0], Places), 0, false);
      // Set by hand after the start, this holds the fold half-way, so the child rows take up only
      // part of their height and the rows below them sit between their open and folded places.
      s.expansion.progress = 0.5F;
    }
    if (c.kind == Tags) s.tag_editor = SidebarTagEditor{.row = 1, .tag_id = 1, .hex_active = false};
    // The selected fill of this row is the trace that shows where the painter put it.
    s.current_folder = rows[c.lit].path;
    const SidebarPainted p(s);
    const Rect row = *row_rect(sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH), i, c.lit);
    EXPECT_EQ(p.count(p.colours.selected, row.x, row.y + 2, row.width, row.height - 4), 1u);
  }
}

// Goes from paint to hit test: it finds the lit button among the painted rectangles, then asks the
// hit test what lies at its centre. The button's place is never written down here, so a change of
// layout needs no new numbers unless the button's width changes.
TEST(SidebarPaint, ALayoutRowsButtonsAreLitWhereTheHitTestFindsThem) {
  for (const std::uint8_t kind : {SidebarHit::RowMenu, SidebarHit::LayoutLock, SidebarHit::LayoutReload}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Sidebar s = plain_sidebar(3);
    for (const SidebarSectionInfo& info : sidebar_section_table()) {
      if (info.kind != Layouts) s.hidden_here.push_back(info.kind);
    }
    const std::size_t i = index_of(s, Layouts);
    // A row with a lock that is the active layout but not the current one
    // shows all three: menu, lock and reload left of the lock.
    s.sections[i].rows[1].lock = kRowLockUnlocked;
    s.active_layout_row = 1;
    s.hover = SidebarHit{kind, 0, i, 1};
    const SidebarPainted p(s);
    std::vector<gpu::RectInstance> lit;
    for (const gpu::RectInstance& r : p.layers.layers[0].rects) {
      // The width of 18 px separates a button's hover fill from wider ones, such as that of a
      // whole row.
      if (near_colour(r, p.colours.hover) && near(r.width, 18)) lit.push_back(r);
    }
    // Exactly one button may be lit. This has to stop the test on failure, because lit[0] is read
    // next.
    ASSERT_EQ(lit.size(), 1u);
    const SidebarHit at = hit_test_sidebar(s, SidebarHitInput{kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH, {}},
                                           lit[0].x + lit[0].width / 2, lit[0].y + lit[0].height / 2);
    EXPECT_EQ(at.kind, kind);
    EXPECT_EQ(at.first, i);
    EXPECT_EQ(at.second, 1u);
  }
}

TEST(SidebarPaint, TheTagEditorIsPaintedWhereItsHitTestFindsItsParts) {
  Sidebar s = plain_sidebar(4);
  for (const SidebarSectionInfo& info : sidebar_section_table()) {
    if (info.kind != Tags) s.hidden_here.push_back(info.kind);
  }
  // The values are chosen so that each marker has its own easily computed place: palette entry 2,
  // a hue half-way round, saturation at the middle and value at a quarter.
  s.tag_editor = SidebarTagEditor{.row = 1,
                                  .tag_id = 1,
                                  .colour = {.kind = store::TagColor::Kind::palette, .payload = {2, 0, 0}},
                                  .hue = 180,
                                  .saturation = 0.5F,
                                  .value = 0.25F};
  const SidebarPainted p(s);
  const SidebarFrame f = sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH);
  const auto at = tag_editor_place(f);
  ASSERT_TRUE(at);
  const SidebarHitInput in{
      .metrics = kSidebarPaintMetrics, .window_width = kSidebarPaintW, .window_height = kSidebarPaintH};
  // The square takes the content width less 36 px, but at least 20. With a content width of 200 it
  // is 164 wide, its marker for saturation 0.5 stands 82 px in, and the hue bar begins at 164 + 6
  // = 170.
  const float side = std::max(at->content_width - 36, 20.0F);
  const gpu::Color white = gpu::Color::from_bytes(255, 255, 255, 255);

  // The chosen palette swatch (Yellow, the third) is ringed.
  const float swatch_cx = at->content_x + 40 + 7;
  const float swatch_cy = at->top + 8 + 7;
  EXPECT_EQ(p.count(p.colours.text, swatch_cx - 10, swatch_cy - 10, 20, 20), 1u);
  const SidebarHit swatch = hit_test_sidebar(s, in, swatch_cx, swatch_cy);
  EXPECT_EQ(swatch.kind, SidebarHit::TagEditorSwatch);
  EXPECT_EQ(swatch.payload, 2);

  // The square's marker stands at the saturation and value.
  const float mx = at->content_x + side * 0.5F;
  // Value grows upwards while y grows downwards, so 0.25 lies at 1 - 0.25 = 0.75 of the 72 px
  // height, which is 54 px below the square's top.
  const float my = at->top + 30 + 0.75F * 72;
  EXPECT_EQ(p.count(white, mx - 4, my - 4, 8, 8), 1u);
  EXPECT_EQ(hit_test_sidebar(s, in, mx, my).kind, SidebarHit::TagEditorColorField);

  // The hue bar's marker stands half-way down for 180 degrees.
  const float bar_x = at->content_x + side + 6;
  // 180 of 360 degrees is half of 72 px, so 36. The marker is 3 px high and centred there, hence
  // 1.5 less, and it starts 2 px left of the bar.
  EXPECT_EQ(p.count(white, bar_x - 2, at->top + 30 + 36 - 1.5F, 18, 3), 1u);
  EXPECT_EQ(hit_test_sidebar(s, in, bar_x + 7, at->top + 30 + 36).kind, SidebarHit::TagEditorHueStrip);
}

TEST(SidebarPaint, ACollapsedPanelShowsItsHeaderButNoRows) {
  Sidebar s = plain_sidebar(3);
  const std::size_t recents = index_of(s, Recents);
  s.current_folder = "/row/0";
  // Taken while the panel is still open, since it has rows to measure only then. Just the height
  // is used below.
  const Rect row = *row_rect(sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH), recents, 0);
  const std::size_t panel = panel_holding_index(s.panels, recents);
  set_panel_collapsed(s, panel, true);
  // Ends the collapse animation, so that the frame shows the panel at its final height instead of
  // part of the way there.
  s.collapse_anim.reset();
  const SidebarPainted p(s);
  const SidebarFrame f = sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH);
  const PanelRect collapsed = *panel_rect(f, panel);
  EXPECT_FLOAT_EQ(collapsed.bottom - collapsed.top, kPanelHeader);
  // Every section has a "/row/0": rows of the open panels are lit, the
  // collapsed one's are not drawn at all.
  std::size_t lit = 0;
  std::size_t in_body = 0;
  for (const gpu::RectInstance& r : p.layers.layers[0].rects) {
    // The selected fill also marks the shown tab of a panel, so the height is compared too, to
    // keep rows only.
    if (!near_colour(r, p.colours.selected) || !near(r.height, row.height - 4)) continue;
    ++lit;
    const float body_top = f.rect.y + collapsed.header_bottom;
    // Counts fills that start within one row height below the collapsed header, where its first
    // row would be. Panel spans are measured from the sidebar's top, so f.rect.y is added.
    in_body += r.y >= body_top && r.y < body_top + row.height;
  }
  // Without a lit row elsewhere, the zero below would prove nothing.
  EXPECT_GT(lit, 0u);
  EXPECT_EQ(in_body, 0u);
  // Its tab is still drawn, without the shown tab's fill.
  const auto tabs = scrolled_panel_tabs(f, panel);
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(p.count(p.colours.selected, tabs[0].x, *panel_header_top(f, panel), tabs[0].width, 21), 0u);
}

TEST(SidebarPaint, TheChevronTurnsDownAsThePanelOpens) {
  // Collapsed (θ = 0) the tip points right; open (θ = π/2) it points down.
  const auto right = rotate_point(10, 20, 1, 0, 2, {1.75F, 0});
  EXPECT_FLOAT_EQ(right.first, 13.5F);
  EXPECT_FLOAT_EQ(right.second, 20);
  const auto down = rotate_point(10, 20, 0, 1, 2, {1.75F, 0});
  EXPECT_NEAR(down.first, 10, 1e-5);
  EXPECT_NEAR(down.second, 23.5F, 1e-5);
}

TEST(SidebarPaint, SearchMessages) {
  struct Case {
    const char* query;
    std::uint8_t mode;
    bool running;
    bool invalid;
    // 0 stands for a running search, 1 for an invalid pattern, 2 for a wildcard typed in mode 0,
    // and 3 for the remaining cases here. Running wins over the wildcard hint, as the same "a*"
    // gives 2 when idle and 0 while running.
    std::uint8_t message;
  };
  const Case cases[] = {
      {"a*", 0, false, false, 2},  // a wildcard typed in plain mode
      {"a?", 0, false, false, 2},
      {"a*", 1, false, false, 3},  // already in wildcard mode
      {"a*", 2, false, false, 3},
      {"abc", 0, false, false, 3},
      {"a*", 0, true, false, 0},   // running: "Searching…" whatever the filter
      {"(", 2, false, true, 1},
  };
  for (const Case& c : cases) {
    SidebarFilter f{.query = c.query};
    f.match_mode = c.mode;
    f.search_running = c.running;
    f.invalid_pattern = c.invalid;
    EXPECT_EQ(filter_status(f), c.message) << c.query << " mode " << int(c.mode);
  }
}

TEST(SidebarPaint, ABlankFilterPaintsThePanelsAndResultsStartBelowTheSearchingLine) {
  Sidebar s = plain_sidebar(3);
  const std::size_t recents = index_of(s, Recents);
  s.current_folder = "/row/0";
  const Rect row = *row_rect(sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH), recents, 0);
  // Spaces alone do not count as a search, so the sections are still painted.
  s.filter.query = "   ";
  {
    const SidebarPainted p(s);
    EXPECT_EQ(p.count(p.colours.selected, row.x, row.y + 2, row.width, row.height - 4), 1u);
  }
  // With real text the results take the place of the sections, so the row that was lit above must
  // vanish although current_folder is unchanged.
  s.filter.query = "a";
  s.filter.hit_count = 2;
  s.filter.search_running = true;
  // Hovering the first result gives it a fill, which shows where the result list starts.
  s.hover = SidebarHit{SidebarHit::FilterHit, 0, 0, 0};
  const SidebarPainted p(s);
  EXPECT_EQ(p.count(p.colours.selected, row.x, row.y + 2, row.width, row.height - 4), 0u);
  const SidebarFrame f = sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH);
  const float body_top = f.rect.y + f.spans.front().header_bottom;
  // The searching line takes 22 px below the header, and the fill then leaves its 2 px gap. If
  // results started directly under the header, the fill would be 22 px higher and the count 0.
  EXPECT_EQ(p.count(p.colours.hover, f.rect.x + 8, body_top + 22 + 2, panel_content_width(f, f.spans.front().panel),
                    28),
            1u);
}

TEST(SidebarPaint, RowsAreCutToTheirPanelBody) {
  text::FontContext fonts = text::testing::pinned_fonts();
  Sidebar s = plain_sidebar();
  const std::size_t recents = index_of(s, Recents);
  for (int r = 0; r < 300; ++r) {
    // Each label is the single letter "r", so the number of glyphs tells how many rows were drawn.
    SidebarRow row{.label = text::shape_ui_label(fonts, "r"), .path = "/r/" + std::to_string(r)};
    s.sections[recents].rows.push_back(std::move(row));
  }
  // Scrolls far enough that rows lie out of view both above and below the body.
  s.sections[recents].scroll_y = 1000;
  const SidebarPainted p(s);
  const SidebarFrame f = sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH);
  const PanelRect panel = *panel_rect(f, panel_holding_index(s.panels, recents));
  const float body = panel.bottom - panel.header_bottom;
  // Only the rows in view are drawn: one glyph each, a row cut at either
  // edge included.
  const std::size_t glyphs = p.layers.layers[0].glyphs.size();
  EXPECT_GT(glyphs, 0u);
  // A body of 220 px gives 220 / 22 = 10 rows, and 2 more allow for the cut ones. The last 14
  // glyphs are room for tab titles. Drawing all 300 rows would go far beyond this.
  EXPECT_LE(glyphs, static_cast<std::size_t>(body / 22) + 2 + 7 * 2);  // and a title per tab
  const gpu::ClipRect body_clip = gpu::clip_from_float_rect(static_cast<std::uint32_t>(kSidebarPaintW),
                                                            static_cast<std::uint32_t>(kSidebarPaintH), f.rect.x + 8,
                                                            f.rect.y + panel.header_bottom + 2,
                                                            panel_content_width(f, panel.panel), body);
  bool clipped = false;
  // One segment with the body's clip is enough, because headers and other panels are drawn under
  // clips of their own.
  for (const gpu::DrawSegment& seg : p.layers.layers[0].segments) clipped |= seg.clip == body_clip;
  EXPECT_TRUE(clipped);
}

TEST(SidebarPaint, ANarrowPanelShowsTheShorterUsageText) {
  text::FontContext fonts = text::testing::pinned_fonts();
  const fs::VolumeUsage usage{.free_bytes = 50'000'000'000, .total_bytes = 250'000'000'000,
                              .available_bytes = 50'000'000'000};
  for (const float width : {320.0F, 140.0F}) {
    Sidebar s = plain_sidebar();
    // Both widths are set, so the frame has the wanted width at once.
    s.width = s.displayed_width = width;
    SidebarRow row{.label = {}, .usage = shape_storage_usage(fonts, usage, 14), .path = "/"};
    // A copy, because the row is moved into the sidebar on the next line and the texts are needed
    // afterwards.
    const SidebarStorageUsage texts = *row.usage;
    s.sections[index_of(s, Storage)].rows.push_back(std::move(row));
    const SidebarPainted p(s);
    const std::size_t small = p.layers.layers[0].glyphs.size();
    // Titles are unshaped here, so the usage line is all the text: the
    // whole "used / total" where it fits, else a shorter one.
    const text::TextLayout& shorter = text::text_width(texts.free) <= 140 - 16 - 50 ? texts.free : texts.percent;
    EXPECT_EQ(small, (width > 200 ? texts.used_total : shorter).glyphs.size()) << width;
  }
}

TEST(SidebarPaint, TheCarriedTabIsDrawnOnlyAsTheMarkerAndStaysInTheSidebar) {
  Sidebar s = plain_sidebar(3);
  const std::size_t recents = index_of(s, Recents);
  // Laid out before the drag begins, so the header's place is that of the undisturbed panels.
  const SidebarFrame f0 = sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH);
  s.tab_drag = SectionTabDrag{.kind = Recents, .pointer_x = 5000, .grab = 0, .pointer_y = -50, .target = {}};
  const SidebarPainted p(s);
  const SidebarFrame f = sidebar_frame(s, kSidebarPaintMetrics, kSidebarPaintW, kSidebarPaintH);
  const Rect tab = dragged_tab_rect(f);
  // Held far right and above: clamped to the sidebar's right end and top.
  EXPECT_EQ(p.count(p.colours.bg_float, f.rect.x + f.rect.width - tab.width, f.rect.y, tab.width, 21, 1), 1u);
  // Over its own panel's header it snaps there.
  s.tab_drag->target = SectionDropTarget{SectionDropTarget::Kind::TabStrip, panel_holding_index(s.panels, recents), 0};
  const SidebarPainted snapped(s);
  const float header = *panel_header_top(f0, panel_holding_index(s.panels, recents));
  // The pointer has not moved, so x stays at the clamped place. Only y changes, from the sidebar's
  // top to the header of the target panel.
  EXPECT_EQ(snapped.count(p.colours.bg_float, tab.x, header, tab.width, 21, 1), 1u);
}

}  // namespace
}  // namespace quorin::ui
