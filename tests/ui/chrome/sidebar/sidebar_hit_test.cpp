/*
 * Checks which part of the sidebar a window point hits, and how keyboard focus walks through the
 * entries. Points are mostly derived from the layout functions, such as sidebar_frame and
 * row_rect, with small fixed offsets inside a rectangle. The Sidebar carries state from call to
 * call: collapsed panels, the hovered gap, the filter, an open menu and the focus change what the
 * next call answers, so the order of steps within a test matters. The last tests use no points and
 * call the focus functions directly.
 */
#include <gtest/gtest.h>

#include "sidebar_fixture.h"
#include "ui/chrome/sidebar/sidebar_focus_order.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/topband/top_band.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;
using testing::index_of;
using testing::plain_sidebar;

constexpr float kSidebarHitW = 1000;
constexpr float kSidebarHitH = 800;
// At these metrics a plain row is 22 high and a panel header 27; the fixed offsets in the tests
// build on that.
const SidebarMetrics kHitMetrics{.font_size = 14, .scale = 1, .top_inset = 40};

// A sidebar of 240 px showing one section per panel, with only the panel of
// `kind` expanded: its rows start at a known y.
struct OnePanel {
  Sidebar s;
  SidebarHitInput in{kHitMetrics, kSidebarHitW, kSidebarHitH, {}};
  // Laid out anew on each call, so a change made to s shows in the next row_y, right or left.
  SidebarFrame frame() const { return sidebar_frame(s, kHitMetrics, kSidebarHitW, kSidebarHitH); }
  std::size_t section = 0;

  explicit OnePanel(SidebarSectionKind kind, std::size_t rows = 4) : s(plain_sidebar(rows)) {
    section = index_of(s, kind);
    // Compares a panel index with a section index, which works because plain_sidebar makes one
    // panel per section in the same order.
    for (std::size_t p = 0; p < s.panels.size(); ++p) s.panels[p].collapsed = p != section;
  }
  // The window y of the middle of row r, and the right end of the rows.
  float row_y(std::size_t r) const {
    // Row r must exist, as the rect is used unchecked. The middle keeps the point clear of the
    // row's borders.
    const auto rect = row_rect(frame(), section, r);
    return rect->y + rect->height / 2;
  }
  float right() const {
    const auto rect = row_rect(frame(), section, 0);
    return rect->x + rect->width;
  }
  float left() const { return row_rect(frame(), section, 0)->x; }
  SidebarHit at(float x, float y) const { return hit_test_sidebar(s, in, x, y); }
};

TEST(SidebarHitTest, RowParts) {
  struct Case {
    SidebarSectionKind kind;
    const char* what;
    std::function<void(SidebarRow&, Sidebar&)> setup;
    float from_right;  // x = right − this; negative: from the left
    std::uint8_t expected;
  };
  const auto nothing = [](SidebarRow&, Sidebar&) {};
  // Buttons sit 18 apart from the right end, and the offsets aim at their middles: 9 for remove or
  // menu, 27 for the lock, 45 for reload. Without a lock, reload moves up to 27. On the left each
  // level of depth adds 18, so the expander at depth 2 lies at 9 + 2 * 18 = 45.
  const Case cases[] = {
      {Recents, "recents remove", nothing, 9, SidebarHit::RowRemove},
      {Recents, "tree child has no remove", [](SidebarRow& r, Sidebar&) { r.tree_kind = TreePayloadKind::Child; }, 9,
       SidebarHit::Row},
      {Bookmarks, "plain bookmark remove", nothing, 9, SidebarHit::RowRemove},
      {Bookmarks, "folder menu", [](SidebarRow& r, Sidebar&) { r.row_kind = SidebarRowKind::BookmarkFolder; }, 9,
       SidebarHit::RowMenu},
      {Tags, "tag menu", nothing, 9, SidebarHit::RowMenu},
      {Tags, "tag dot", [](SidebarRow& r, Sidebar&) { r.colour = 0x112233'01; }, -30, SidebarHit::TagDot},
      {Tags, "no dot without colour", nothing, -30, SidebarHit::Row},
      {Layouts, "layout menu", nothing, 9, SidebarHit::RowMenu},
      {Layouts, "layout lock", [](SidebarRow& r, Sidebar&) { r.lock = kRowLockLocked; }, 27, SidebarHit::LayoutLock},
      {Layouts, "reload left of lock",
       [](SidebarRow& r, Sidebar& s) {
         r.lock = kRowLockUnlocked;
         s.active_layout_row = 0;
       },
       45, SidebarHit::LayoutReload},
      {Layouts, "reload without lock", [](SidebarRow&, Sidebar& s) { s.active_layout_row = 0; }, 27,
       SidebarHit::LayoutReload},
      {Layouts, "not on the current-layout row",
       [](SidebarRow&, Sidebar& s) { s.active_layout_row = s.current_layout_row = 0; }, 27, SidebarHit::Row},
      {Layouts, "renaming", [](SidebarRow&, Sidebar& s) { s.layout_rename = SidebarRowInput{0, 0}; }, 9,
       SidebarHit::EditingRow},
      {Places, "expander", [](SidebarRow& r, Sidebar&) { r.expander = kRowCollapsed; }, -9, SidebarHit::RowExpander},
      {Places, "deeper expander", [](SidebarRow& r, Sidebar&) { r.expander = kRowCollapsed; r.depth = 2; }, -45,
       SidebarHit::RowExpander},
      {Places, "no network place: no remove", nothing, 9, SidebarHit::Row},
      {Storage, "storage row", nothing, 60, SidebarHit::Row},
  };
  for (const Case& c : cases) {
    // A fresh sidebar for each case, so that one setup cannot leak into the next.
    OnePanel p(c.kind);
    c.setup(p.s.sections[p.section].rows[0], p.s);
    // Subtracting a negative offset adds it: -45 gives left + 45, while 9 gives right - 9.
    const float x = c.from_right >= 0 ? p.right() - c.from_right : p.left() - c.from_right;
    const SidebarHit h = p.at(x, p.row_y(0));
    EXPECT_EQ(h.kind, c.expected) << c.what;
    // For a row part, first is the section index and second the row; a row being renamed is
    // checked by kind alone.
    if (h.kind != SidebarHit::EditingRow) {
      EXPECT_EQ(h.first, p.section) << c.what;
      EXPECT_EQ(h.second, 0U) << c.what;
    }
  }
  OnePanel places(Places);
  // plain_sidebar names its rows /row/0, /row/1 and so on, so this marks the second row alone as
  // the user's own network place, and it alone gets a remove button.
  places.in.user_network_place = [](std::string_view path) { return path == "/row/1"; };
  EXPECT_EQ(places.at(places.right() - 9, places.row_y(1)).kind, SidebarHit::RowRemove);
  EXPECT_EQ(places.at(places.right() - 9, places.row_y(2)).kind, SidebarHit::Row);
  const SidebarHit second = places.at(places.right() - 60, places.row_y(2));
  EXPECT_EQ(second.second, 2U);
}

TEST(SidebarHitTest, BandsEdgesAndHeaders) {
  OnePanel p(Recents);
  const Rect rect = p.frame().rect;
  struct Case {
    const char* what;
    float x;
    float y;
    std::uint8_t expected;
  };
  const SidebarFrame f = p.frame();
  const PanelSpan span = f.spans.front();
  const Rect field = sidebar_filter_rect(p.s, kHitMetrics, kSidebarHitW);
  const Rect toggle = sidebar_toggle_rect(kHitMetrics.top_inset);
  // The panel starts 8 inside the sidebar and is 224 wide, so 8 + 224 - 9 is 9 in from its right
  // end. OnePanel has four rows of 22, so 4 * 22 + 5 lies just below them. The gap between panels
  // is 8 high, and + 4 is its middle; next to a collapsed panel it is no divider. The resize edge
  // reaches outside the rect, here by 3.
  const Case cases[] = {
      {"toggle button", toggle.x + 20, 10, SidebarHit::ToggleButton},
      {"above the top inset", 30, 2 + 20, SidebarHit::Nothing},
      {"between inset and field", 30, 2 + 45, SidebarHit::Empty},
      {"filter field", 30, field.y + 10, SidebarHit::FilterField},
      {"regex button", field.x + field.width - 14, field.y + 10, SidebarHit::FilterMode},
      {"resize edge", rect.x + rect.width + 3, 300, SidebarHit::ResizeEdge},
      {"chevron", rect.x + 12, rect.y + span.top + 10, SidebarHit::PanelCollapse},
      {"tab", rect.x + 25, rect.y + span.top + 10, SidebarHit::SectionTab},
      {"section button", rect.x + 8 + 224 - 9, rect.y + span.top + 10, SidebarHit::SectionAction},
      {"below the rows", 50, rect.y + span.header_bottom + 4 * 22 + 5, SidebarHit::Empty},
      {"gap beside a collapsed panel", 50, rect.y + span.bottom + 4, SidebarHit::Empty},
      {"outside", 600, 300, SidebarHit::Nothing},
  };
  for (const Case& c : cases) EXPECT_EQ(p.at(c.x, c.y).kind, c.expected) << c.what;
  // The payload tells the two mode buttons in the field apart; their test points are 22 apart.
  EXPECT_EQ(p.at(field.x + field.width - 14, field.y + 10).payload, 1);
  EXPECT_EQ(p.at(field.x + field.width - 36, field.y + 10).payload, 0);

  // While the sidebar slides in, or its width animates, there is no edge.
  p.s.show_progress = 0.9F;
  // The rect was taken with the sidebar fully shown, so this is the very point that hit the resize
  // edge above.
  EXPECT_NE(p.at(rect.x + rect.width + 3, 300).kind, SidebarHit::ResizeEdge);
  p.s.show_progress = 1;
  p.s.width_anim = SidebarWidthAnimation{200, 240, 0.5F};
  EXPECT_NE(p.at(rect.x + rect.width + 3, 300).kind, SidebarHit::ResizeEdge);
}

TEST(SidebarHitTest, GripOnlyAfterTheGapWasHovered) {
  Sidebar s = plain_sidebar(10);  // rows reach the bottom of every panel
  const SidebarHitInput in{kHitMetrics, kSidebarHitW, kSidebarHitH, {}};
  const SidebarFrame f = sidebar_frame(s, kHitMetrics, kSidebarHitW, kSidebarHitH);
  const PanelSpan a = f.spans[0];
  const PanelSpan b = f.spans[1];
  // The gap is 8 high, so mid - 7 lies 3 above its upper edge, on the last visible row of the
  // panel above.
  const float mid = f.rect.y + (a.bottom + b.top) / 2;
  const float x = f.rect.x + f.rect.width / 2;
  const SidebarHit gap = hit_test_sidebar(s, in, x, mid);
  EXPECT_EQ(gap.kind, SidebarHit::PanelDivider);
  // A divider is named by the panel above it.
  EXPECT_EQ(gap.first, 0U);
  // The grip reaches above the gap, into the panel: only once hovered.
  EXPECT_EQ(hit_test_sidebar(s, in, x, mid - 7).kind, SidebarHit::Row);
  // The result says whether the hover changed, so setting the same hit twice gives false. The
  // stored hover is what lets the next hit test return the grip.
  EXPECT_TRUE(set_sidebar_hover(s, gap));
  EXPECT_FALSE(set_sidebar_hover(s, gap));
  EXPECT_EQ(hit_test_sidebar(s, in, x, mid - 7).kind, SidebarHit::PanelGrip);
  s.panels[1].collapsed = true;
  // The hover is still stored, yet with panel 1 collapsed the same point is a row again.
  EXPECT_EQ(hit_test_sidebar(s, in, x, mid - 7).kind, SidebarHit::Row);
}

TEST(SidebarHitTest, RowMenuTakesThePointer) {
  OnePanel p(Tags);
  p.s.tag_menu = SidebarRowMenu{.row = 0, .items = 3, .id = 1};
  const auto menu = open_row_menu_rect(p.frame());
  ASSERT_TRUE(menu);
  const Rect r = menu->rect;
  // The menu has 5 of padding on top and items 26 high, so 5 + 26 + 3 is 3 into the second item,
  // index 1.
  const SidebarHit item = p.at(r.x + 10, r.y + 5 + 26 + 3);
  EXPECT_EQ(item.kind, SidebarHit::PopupItem);
  EXPECT_EQ(item.first, 1U);
  // An open menu claims points in the sidebar that miss its items, so a row below cannot be hit by
  // accident.
  EXPECT_EQ(p.at(r.x + 10, r.y + 2).kind, SidebarHit::PopupOutside);       // the top padding
  EXPECT_EQ(p.at(20, p.row_y(3)).kind, SidebarHit::PopupOutside);           // a row
  const Rect toggle = sidebar_toggle_rect(kHitMetrics.top_inset);
  EXPECT_EQ(p.at(toggle.x + 20, 10).kind, SidebarHit::ToggleButton);  // not the sidebar
}

TEST(SidebarHitTest, TagEditor) {
  OnePanel p(Tags);
  p.s.tag_editor = SidebarTagEditor{.row = 0, .tag_id = 5, .hex_active = false};
  // The editor opens directly under its tag's row, which is 22 high.
  const float top = row_rect(p.frame(), p.section, 0)->y + 22;  // the editor's top
  const float x0 = p.frame().rect.x + 8;                       // x' = 0
  struct Case {
    float xr;
    float e;
    std::uint8_t kind;
    std::uint8_t payload;
  };
  // Swatches start at 8 and repeat every 20: 28 = 8 + 20 is the start of swatch 1, and 170 is 2
  // into swatch 8. At 188 a tenth would begin, but there is none, so the editor itself is hit. The
  // payload is the swatch index and stays 0 for the other parts.
  const Case cases[] = {
      {28, 10, SidebarHit::TagEditorSwatch, 1}, {8 + 160 + 2, 10, SidebarHit::TagEditorSwatch, 8},
      {188, 10, SidebarHit::TagEditor, 0},      {26, 10, SidebarHit::TagEditor, 0},  // the gap between two swatches
      {50, 60, SidebarHit::TagEditorColorField, 0}, {8 + 188 + 20, 60, SidebarHit::TagEditorHueStrip, 0},
      {50, 120, SidebarHit::TagEditorHex, 0},   {150, 120, SidebarHit::TagEditor, 0},
  };
  for (const Case& c : cases) {
    const SidebarHit h = p.at(x0 + c.xr, top + c.e);
    EXPECT_EQ(h.kind, c.kind) << c.xr << "," << c.e;
    EXPECT_EQ(h.payload, c.payload) << c.xr << "," << c.e;
  }
  // Rows below the editor moved down by its height.
  const SidebarHit below = p.at(50, top + 140 + 11);
  EXPECT_EQ(below.kind, SidebarHit::Row);
  EXPECT_EQ(below.second, 1U);
}

TEST(SidebarHitTest, FilterHitsAndScrollbars) {
  // Sixty rows of 22 need 1320, more than the 800 of the window, so there must be a vertical
  // scrollbar.
  OnePanel p(Recents, 60);
  const SidebarFrame f = p.frame();
  const auto bar = vertical_scrollbar(f, p.section);
  ASSERT_TRUE(bar);
  const SidebarHit h = p.at(bar->track.x + 3, bar->track.y + 10);
  EXPECT_EQ(h.kind, SidebarHit::Scrollbar);
  // Payload 0 stands for the vertical bar.
  EXPECT_EQ(h.payload, 0);
  EXPECT_EQ(h.first, p.section);

  p.s.filter.query = "x";
  // The count is set by hand; no filter runs, and hit testing needs just the number. Hits are 32
  // high, so 32 + 5 falls in hit 1 and 3 * 32 + 5 lies past the last one.
  p.s.filter.hit_count = 3;
  const PanelSpan span = p.frame().spans.front();
  const float top = p.frame().rect.y + span.header_bottom;
  EXPECT_EQ(p.at(50, top + 32 + 5).kind, SidebarHit::FilterHit);
  EXPECT_EQ(p.at(50, top + 32 + 5).first, 1U);
  EXPECT_EQ(p.at(50, top + 3 * 32 + 5).kind, SidebarHit::Empty);
  p.s.filter.hit_count = 0;
  EXPECT_EQ(p.at(50, top + 5).kind, SidebarHit::Empty) << "a plain query: no hint";
  p.s.filter.query = "x*";
  // The hint takes the place where the first hit would be, and needs an empty result as well as a
  // wildcard in the query.
  EXPECT_EQ(p.at(50, top + 5).kind, SidebarHit::WildcardHint);
  p.s.filter.match_mode = 1;
  EXPECT_EQ(p.at(50, top + 5).kind, SidebarHit::Empty) << "already matching wildcards";
}

TEST(SidebarHitTest, HostedPanel) {
  Sidebar s = plain_sidebar(5);
  // The pane lies from x = 400, well outside the 240 wide sidebar, and the hit still names the
  // section's index in the sidebar.
  s.hosted.push_back({.kind = Bookmarks, .pane = Rect{400, 100, 300, 400}, .pane_id = 0});
  const SidebarHitInput in{kHitMetrics, kSidebarHitW, kSidebarHitH, {}};
  // Rows start at the top of the pane with no header above them, so 22 + 11 is the middle of row
  // 1.
  const SidebarHit h = hit_test_sidebar(s, in, 450, 100 + 22 + 11);
  EXPECT_EQ(h.kind, SidebarHit::Row);
  EXPECT_EQ(h.first, index_of(s, Bookmarks));
  EXPECT_EQ(h.second, 1U);
  // Five rows end at 210. The point at 221 is still in the pane, so it is Empty and not Nothing.
  EXPECT_EQ(hit_test_sidebar(s, in, 450, 100 + 5 * 22 + 11).kind, SidebarHit::Empty);
}

// What counts depends on the kind. A row ignores the second value, 9 against 0, but compares the
// last; a tab ignores the last; scrollbars compare the second, which tells the two bars apart; two
// Empty hits match whatever else they hold.
TEST(SidebarHitTest, HitEquality) {
  const SidebarHit row{SidebarHit::Row, 0, 1, 2};
  EXPECT_TRUE(sidebar_hit_eq(row, SidebarHit{SidebarHit::Row, 9, 1, 2}));
  EXPECT_FALSE(sidebar_hit_eq(row, SidebarHit{SidebarHit::Row, 0, 1, 3}));
  EXPECT_TRUE(sidebar_hit_eq({SidebarHit::SectionTab, 0, 3, 1}, {SidebarHit::SectionTab, 0, 3, 7}));
  EXPECT_FALSE(sidebar_hit_eq({SidebarHit::Scrollbar, 0, 3, 0}, {SidebarHit::Scrollbar, 1, 3, 0}));
  EXPECT_TRUE(sidebar_hit_eq({SidebarHit::Empty, 0, 3, 0}, {SidebarHit::Empty, 1, 4, 0}));
  EXPECT_FALSE(sidebar_hit_eq({}, {SidebarHit::Empty, 0, 0, 0}));
}

using Entry = SidebarFocusEntry;
using FK = SidebarFocusEntry::Kind;

TEST(SidebarFocus, OrderAndFallbackToTheHeader) {
  Sidebar s = plain_sidebar(2);
  const std::vector<Entry> order = focus_order(s);
  ASSERT_EQ(order.size(), 6U * 3);  // six shown sections, a header and two rows each
  // Entry 0 is the Recents header, so its first row comes at 1.
  EXPECT_EQ(order[1], (Entry{FK::Row, static_cast<std::uint8_t>(Recents), 0}));

  s.focus.focus = Entry{FK::Row, static_cast<std::uint8_t>(Storage), 1};
  const std::size_t storage_row = *focus_position(s);
  EXPECT_EQ(order[storage_row], *s.focus.focus);
  // Storage becomes a background tab of Bookmarks' panel: its header stays.
  ASSERT_TRUE(drop_section_tab(s, Storage, {SectionDropTarget::Kind::Merge, 1, 0}));
  // Showing Bookmarks puts Storage in the background, which takes its rows out of the order.
  show_section_kind(s, Bookmarks);
  const std::vector<Entry> moved = focus_order(s);
  // The focus still names Storage row 1. With that row gone from the order, the position falls
  // back to the header of its section.
  EXPECT_EQ(moved[*focus_position(s)], (Entry{FK::SectionHeader, static_cast<std::uint8_t>(Storage), 0}));
  // Moving on focuses the next entry and shows its section.
  EXPECT_TRUE(move_focus(s, 1));
  EXPECT_EQ(s.focus.focus->kind, FK::SectionHeader);
  // Storage has no rows in the order now, so one step from its header reaches the next section.
  EXPECT_EQ(s.focus.focus->section_kind, static_cast<std::uint8_t>(Places));

  // A collapsed panel gives its header only.
  s.panels[0].collapsed = true;
  // Entry 0 is the header of the collapsed panel; entry 1 would be its first row if it were open.
  EXPECT_EQ(focus_order(s)[1].kind, FK::SectionHeader);

  EXPECT_TRUE(focus_edge(s, -1));
  EXPECT_EQ(*focus_position(s), 0U);
  // The focus is already on the first entry, so nothing moves and the result is false.
  EXPECT_FALSE(focus_edge(s, -1));
  focus_section_header(s, index_of(s, Tags));
  EXPECT_EQ(s.focus.focus->section_kind, static_cast<std::uint8_t>(Tags));
  s.focus.focus.reset();
  // Without a focus there is no entry to move from.
  EXPECT_FALSE(move_focus(s, 1));
}

TEST(SidebarFocus, FilterHitsOnly) {
  Sidebar s = plain_sidebar(2);
  s.filter.query = "a";
  s.filter.hit_count = 3;
  s.focus.focus = Entry{FK::FilterHit, 0, 1};
  // Three hits have rows 0 to 2, so five steps from row 1 stop at 2.
  EXPECT_TRUE(move_focus(s, 5));
  EXPECT_EQ(s.focus.focus->row, 2U);
  EXPECT_FALSE(move_focus(s, 1));  // stays on the last hit
  s.filter.hit_count = 0;
  // With text in the query and no hits the order is empty, so the old focus has no position.
  EXPECT_FALSE(focus_position(s));
  focus_entry_at(s, focus_order(s), 0);
  // Asking for an entry of an empty order clears the focus, which still held hit 2.
  EXPECT_FALSE(s.focus.focus);
}

}  // namespace
}  // namespace quorin::ui
