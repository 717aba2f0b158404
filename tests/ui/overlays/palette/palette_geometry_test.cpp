/*
 * Checks the palette's geometry as plain numbers: the panel, its list and category rail, their
 * scrollbars, and the parts of a row. The tests fill a state with made-up entries through the
 * fixture's show, which also filters them into rows, then ask for rectangles at a given window
 * size. Nothing is drawn. Scroll positions are part of the state, so tests set or scroll them
 * before asking where things are. The last tests cover helpers that need no state at all.
 */
#include "ui/overlays/palette/palette_geometry.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "palette_geometry_fixture.h"
#include "ui/overlays/palette/update/update_slots.h"
#include "ui/overlays/palette/palette_geometry_rows.h"

namespace quorin::ui {
namespace {

using testing::description_lines;
using testing::geometry_entry;
using testing::geometry_header;

class PaletteGeometry : public testing::PaletteGeometryTest {};

TEST_F(PaletteGeometry, PanelRectFollowsTheWindowAndWhatIsOpen) {
  enum class View { path, appearance, terms };
  struct Case {
    View view;
    std::uint32_t w, h;
    float x, y, width, height;
  };
  // The panel is centred across the window: (1600 - 760) / 2 = 420. In path mode the height is the
  // width over 1.618, so 760 gives 469.716, and the top matches 0.3 of the free height, rounded:
  // 0.3 x (800 - 469.716) = 99.09 gives 99. The terms page has (300 - 258) / 2 = 21.
  const Case cases[] = {
      {View::path, 400, 800, 2, 167, 396, 244.747F},    // W - 4 beats the 480 minimum
      {View::path, 500, 800, 10, 151, 480, 296.663F},   // 0.618 W is below the minimum
      {View::path, 1600, 800, 420, 99, 760, 469.716F},  // the 760 maximum
      {View::appearance, 1600, 300, 420, 2, 760, 296},  // not 508: the window leaves 296
      {View::terms, 1600, 300, 420, 21, 760, 258},      // centred vertically
      {View::appearance, 1600, 3, 420, 2, 760, 0},      // y stays at 2 however tall
      {View::path, 0, 0, 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    // A fresh state for each case keeps a page opened by one from affecting the next.
    PaletteState s;
    s.path_mode = c.view == View::path;
    if (c.view == View::appearance) s.open<AppearancePage>();
    if (c.view == View::terms) s.open<AgreementPage>();
    const Rect r = palette_rect(s, c.w, c.h);
    EXPECT_FLOAT_EQ(r.x, c.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.y, c.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.width, c.width) << c.w << "x" << c.h;
    EXPECT_NEAR(r.height, c.height, 0.001) << c.w << "x" << c.h;
  }
}

TEST_F(PaletteGeometry, RowHeightsByKindAndDescription) {
  PaletteEntry described = geometry_entry(20, 1);
  described.description = description_lines(3);
  show({geometry_header(0), geometry_entry(10, 1), described});
  EXPECT_FLOAT_EQ(palette_row_height(state, 0), 30);
  EXPECT_FLOAT_EQ(palette_row_height(state, 1), 40);
  EXPECT_NEAR(palette_row_height(state, 2), 90.4, 0.001);  // 58 + 2 x 1.35 x 12
  // A position past the last row gets the plain row's height instead of reading out of bounds.
  EXPECT_FLOAT_EQ(palette_row_height(state, 99), 40);
  // Path mode has one height for its rows, so the header at position 0 no longer counts as such.
  state.path_mode = true;
  EXPECT_FLOAT_EQ(palette_row_height(state, 0), 28);
}

TEST_F(PaletteGeometry, ScrolledToTheMaximumTheLastRowShowsWhole) {
  std::vector<PaletteEntry> entries{geometry_header(0)};
  for (std::uint8_t i = 0; i < 14; ++i) {
    PaletteEntry e = geometry_entry(static_cast<std::uint8_t>(100 + i), 1);
    // Every third setting gets two or three description lines, so heights differ and the maximum
    // scroll cannot come from dividing by a single row height.
    if (i % 3 == 0) e.description = description_lines(2 + i % 2);
    entries.push_back(e);
  }
  show(entries);
  const std::uint32_t w = 1000;
  const std::uint32_t h = 500;
  const float room = palette_list_room(palette_rect(state, w, h));
  const std::size_t max = list_max_scroll(state, w, h);
  const std::size_t n = state.rows.size();
  ASSERT_GT(max, 0U);
  float tail = 0;
  for (std::size_t p = max; p < n; ++p) tail += palette_row_height(state, p);
  EXPECT_LE(tail, room);
  EXPECT_GT(tail + palette_row_height(state, max - 1), room);  // one row more would not fit

  state.first_visible = max;
  EXPECT_EQ(palette_visible_rows(state, w, h), n - max);
  const auto bar = list_scrollbar_rect(state, w, h);
  ASSERT_TRUE(bar);
  // At the maximum scroll the thumb has to touch the track's end, or the list would seem to go on.
  EXPECT_FLOAT_EQ(bar->thumb.y + bar->thumb.height, bar->track.y + bar->track.height);
  EXPECT_FLOAT_EQ(bar->track.width, 6);

  set_list_scroll(state, 3);
  EXPECT_EQ(shown_list_info(state, w, h)->first, 3U);
}

TEST_F(PaletteGeometry, NoScrollbarWhenEverythingShowsOrNothingDoes) {
  show({geometry_header(0), geometry_entry(10, 1), geometry_entry(11, 1)});
  EXPECT_FALSE(list_scrollbar_rect(state, 1600, 1200));  // 3 rows in a tall panel
  state.query.text = "nothing matches this";
  // Rows are made by the filter, so the new query has no effect until it runs.
  filter_palette(state);
  EXPECT_TRUE(state.rows.empty());
  EXPECT_FALSE(list_scrollbar_rect(state, 1600, 1200));
  EXPECT_EQ(list_max_scroll(state, 1600, 1200), 0U);
}

TEST_F(PaletteGeometry, BadSizesGiveEmptyGeometry) {
  show({geometry_header(0), geometry_entry(10, 1)});
  // Entry 10 is listed, so a missing switch rectangle here comes from the window size and not from
  // an unknown entry.
  for (const auto& [w, h] : {std::pair<std::uint32_t, std::uint32_t>{0, 0}, {900, 0}, {1, 1}}) {
    EXPECT_EQ(palette_visible_rows(state, w, h), 0U);
    EXPECT_FALSE(list_scrollbar_rect(state, w, h));
    EXPECT_FALSE(rail_scrollbar_rect(state, w, h));
    EXPECT_FALSE(entry_toggle_rect(state, w, h, {10, 0}));
  }
  PaletteState empty;
  EXPECT_FALSE(palette_row_rect(empty, 0, palette_rect(empty, 800, 600)));
  EXPECT_FALSE(palette_row_of_entry(empty, {10, 0}));
  // The result says whether the rail moved, and without categories there is nowhere to go.
  EXPECT_FALSE(scroll_category_rail(empty, 5, 800, 600));
}

TEST_F(PaletteGeometry, RailScrollsWithinItsRows) {
  std::vector<PaletteEntry> entries;
  for (std::uint8_t s = 0; s < 10; ++s) {
    entries.push_back(geometry_header(s));
    entries.push_back(geometry_entry(static_cast<std::uint8_t>(10 + s), 1, s));
  }
  show(entries);
  const Rect p = palette_rect(state, 1000, 400);
  ASSERT_FLOAT_EQ(p.height, 288);  // 0.72 H: room for 4 rail rows
  EXPECT_EQ(rail_rows_fit(state, 1000, 400), 4U);
  // Ten categories with room for four leave 10 - 4 = 6 as the last scroll position. Larger steps
  // are clamped to it, and a step that changes nothing returns false.
  EXPECT_EQ(category_list_max_scroll(state, 1000, 400), 6U);

  state.rail_scroll = 2;
  EXPECT_TRUE(scroll_category_rail(state, -10, 1000, 400));
  EXPECT_EQ(state.rail_scroll, 0U);
  EXPECT_FALSE(scroll_category_rail(state, -1, 1000, 400));
  EXPECT_TRUE(scroll_category_rail(state, 100, 1000, 400));
  EXPECT_EQ(state.rail_scroll, 6U);
  EXPECT_EQ(rail_visible_range(state, 1000, 400), (std::pair<std::size_t, std::size_t>{6, 10}));

  const auto bar = rail_scrollbar_rect(state, 1000, 400);
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->track.x, p.x + 139);
  EXPECT_FLOAT_EQ(bar->track.height, 160);
  // The thumb is the shown share of the track, 160 x 4 / 10 = 64, and at the end of the scroll it
  // starts 160 - 64 = 96 px down.
  EXPECT_FLOAT_EQ(bar->thumb.height, 64);
  EXPECT_FLOAT_EQ(bar->thumb.y, p.y + 60 + 96);
  // With the rail scrolled to 6, row 7 is the second one shown: 60 + 1 x 40 = 100 below the
  // panel's top.
  EXPECT_EQ(rail_row_rect(state, p, 7, 6), (Rect{p.x + 8, p.y + 100, 132, 40}));
}

// A category title longer than the rail's usual room widens the rail
// (within its bounds) instead of being cut, and the rows move right of it.
TEST_F(PaletteGeometry, TheRailFitsItsLongestTitle) {
  show({geometry_header(0), geometry_entry(10, 1), geometry_header(1)});
  const Rect p = palette_rect(state, 1280, 720);
  EXPECT_FLOAT_EQ(rail_width(state), kRailWidth) << "short titles keep the usual width";
  // Only the run's width matters for the rail, so the layout needs neither text nor glyphs.
  const auto title_of_width = [](float width) {
    text::TextLayout layout;
    layout.runs.push_back({.line = 0, .start = 0, .end = 0, .glyph_begin = 0, .glyph_end = 0, .top = 0,
                           .baseline = 0, .width = width});
    return layout;
  };
  state.categories[1].title = title_of_width(150);
  EXPECT_GE(rail_title_room(state, false), 150);
  EXPECT_GE(rail_title_room(state, true), 150) << "also beside the rail's scrollbar";
  EXPECT_FLOAT_EQ(palette_row_rect(state, 0, p)->x, p.x + 8 + rail_width(state));
  // A rail row keeps 8 px free on both sides, and the list starts 8 px past the rail. Both must
  // follow the widened rail, or titles and rows would overlap.
  EXPECT_FLOAT_EQ(rail_row_rect(state, p, 1, 0).width, rail_width(state) - 16);
  state.categories[1].title = title_of_width(600);
  EXPECT_FLOAT_EQ(rail_width(state), kRailWidestWidth) << "a very long title is cut";
}

TEST_F(PaletteGeometry, UpdateNoticeTakesAFooterLineWhileANewerVersionIsKnown) {
  std::vector<PaletteEntry> entries;
  for (std::uint8_t s = 0; s < 10; ++s) entries.push_back(geometry_header(s));
  show(entries);
  const Rect p = palette_rect(state, 1000, 400);
  EXPECT_FALSE(update_link_rect(state, 1000, 400, p.x, p.y));
  set_update_check_record(UpdateRecord{.version = "9.9.9", .url = {}, .sha256 = {}});
  EXPECT_FLOAT_EQ(rail_footer_height(), 72);  // L + 14 + F, plus L
  // The taller footer costs a rail row: 60 + 4 x 40 + 72 = 292 exceeds the panel's 288, while
  // three rows need 252.
  EXPECT_EQ(rail_rows_fit(state, 1000, 400), 3U);
  const float baseline = p.y + p.height - 14 - 44;
  EXPECT_EQ(update_link_rect(state, 1000, 400, p.x, p.y), (Rect{p.x + 8, baseline - 0.64F * 22, 132, 22}));
  EXPECT_FALSE(update_link_rect(state, 1000, 150, p.x, p.y));  // the footer does not fit
  // The record outlives the state, so it is cleared for the tests that follow.
  set_update_check_record(std::nullopt);
}

TEST_F(PaletteGeometry, SwitchAndLabelRoomInASettingsRow) {
  show({geometry_header(0), geometry_entry(10, 1), geometry_entry(30, 2)});
  const Rect p = palette_rect(state, 1000, 700);
  const auto row = palette_row_rect(state, 1, p);
  ASSERT_TRUE(row);
  EXPECT_FLOAT_EQ(row->x, p.x + 156);  // past the rail
  // The switch is 34 wide and ends 14 px before the row's edge, hence 48. It is centred in height:
  // (40 - 18) / 2 = 11.
  EXPECT_EQ(entry_toggle_rect(state, 1000, 700, {10, 0}),
            (Rect{row->x + row->width - 48, row->y + 11, 34, 18}));
  EXPECT_FALSE(entry_toggle_rect(state, 1000, 700, {77, 0}));  // not listed

  struct Case {
    std::uint8_t kind, id;
    float status, expected;
  };
  // A row of 400 leaves 372 between its 14 px insets. A switch takes 34 + 6 of that, leaving 332,
  // and an indent takes 14 more. The status row gives 372 - 14 - 50 - 6 = 302.
  const Case cases[] = {
      {1, 10, 0, 332},        // a switch
      {2, 30, 0, 358.475F},   // a chevron at F 14
      {6, 16, 0, 344.475F},   // an indented chevron row
      {6, 66, 50, 302},       // the index status label
      {3, 2, 0, 372},         // nothing trailing
      {1, 7, 0, 332},         // a folder-size switch
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(row_label_width(c.kind, {c.id, 0}, 400, c.status), c.expected, 0.001) << int(c.id);
  }
  // A row too narrow for its switch gives a label width of 0, never a negative one.
  EXPECT_FLOAT_EQ(row_label_width(1, {10, 0}, 20), 0);
}

TEST_F(PaletteGeometry, SliderRowLayoutKeepsTheTrackBetweenLabelAndValue) {
  struct Case {
    float x, w, label, value;
    SliderRowLayout expected;
  };
  // Insets are 14 and the gaps around the track 13. In the first case the track starts at 14 + 100
  // + 13 = 127 and ends at 386 - 50 - 13 = 323, so it is 196 wide. In the third it ends at 223 and
  // needs 48, so it starts at 175 and the label keeps 175 - 13 - 14 = 148.
  const Case cases[] = {
      {0, 400, 100, 50, {127, 196, 386, 100}},
      {0, 100, 100, 50, {14, 9, 86, 0}},     // too narrow: the track starts at the inner edge
      {0, 300, 200, 50, {175, 48, 286, 148}},  // the label gives way to a 48-px track
      {10, 200, -5, -5, {37, 146, 196, 0}},  // negative columns count as 0
  };
  for (const Case& c : cases) {
    const SliderRowLayout l = slider_row_layout(c.x, c.w, c.label, c.value);
    EXPECT_FLOAT_EQ(l.track_x, c.expected.track_x) << c.w;
    EXPECT_FLOAT_EQ(l.track_width, c.expected.track_width) << c.w;
    EXPECT_FLOAT_EQ(l.value_right, c.expected.value_right) << c.w;
    EXPECT_FLOAT_EQ(l.label_width, c.expected.label_width) << c.w;
  }
}

TEST_F(PaletteGeometry, WrapStepAndCycleIndex) {
  struct Case {
    std::size_t index;
    std::int64_t n;
    std::size_t count, expected;
  };
  // Steps may go round several times: 1 - 7 = -6 wraps to 0 of 3. The remainder of a negative
  // number is not positive in C++, so wrapping has to correct it. A count of 0 leaves the index
  // alone, and an index past the end is accepted: 9 + 2 = 11 gives 3 of 4.
  const Case cases[] = {{0, -1, 3, 2}, {2, 1, 3, 0}, {1, -7, 3, 0}, {5, 1, 0, 5}, {0, 0, 0, 0}, {9, 2, 4, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(wrap_step(c.index, c.n, c.count), c.expected) << c.index << " " << c.n << " " << c.count;
    std::size_t i = c.index;
    cycle_index(i, c.n, c.count);
    EXPECT_EQ(i, c.expected);
  }
}

}  // namespace
}  // namespace quorin::ui
