/*
 * Checks the pure geometry of the bar: row heights, which cells fit, where lists open, what a
 * point hits and where a drag lands. bar_of builds bars from bare kinds and widths, so no fonts or
 * stored settings are needed. A layout is computed first, and the hit and drag tests wrap it with
 * the bar in a view. That view sees later changes to the bar, while the layout stays as computed,
 * so tests can open a list or swap an item without a new layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/chrome/quickbar/quick_bar_drag.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"

namespace quorin::ui {
namespace {

using K = QuickBarCellKind;
// With these metrics a tab strip row is 30 high, a list row 22 and the overflow button 24 wide;
// the numbers below build on that.
constexpr QuickBarMetrics kM{14.0F, 1.0F};

// A bar of cells of the given kinds and widths, tools first; favourites
// begin at `favourites` (the tools end too, no group separator).
QuickBar bar_of(std::vector<std::pair<K, float>> cells, std::size_t favourites, std::uint8_t rows = 1) {
  QuickBar bar;
  for (auto [kind, width] : cells) {
    QuickBarCell cell;
    cell.kind = kind;
    cell.width = width;
    cell.has_dropdown = kind == K::folder;
    bar.cells.push_back(cell);
    // The fit width is the cell plus the gap of 2 after it, so a 30 wide tool uses 32 of the row.
    bar.fit_widths.push_back(width + 2.0F);
    // Placeholder items keep items and cells the same length; the kind that matters to fitting is
    // the one in the cell. Tests that need a real item overwrite its entry.
    bar.items.push_back(store::QuickBarSpring{});
  }
  bar.tools_end = favourites;
  bar.favorites_start = favourites;
  bar.style = QuickBarStyle{1.0F, 1.0F, rows};
  return bar;
}

// Reduces a layout to the cell indices it shows. A position in layout.items is not a cell index
// once a cell has been left out.
std::vector<std::size_t> shown(const QuickBarLayout& layout) {
  std::vector<std::size_t> out;
  for (const auto& item : layout.items) out.push_back(item.cell);
  return out;
}

TEST(QuickBarStyle, RowHeightsByScale) {
  struct Case {
    std::uint8_t tools, favourites;
    store::QuickBarLayout layout;
    float first, second;
  };
  // Tab strip 30, toolbar row 28 at F 14, S 1; 125 % needs ceil(8 + 27.5) = 36, 150 % 41.
  const Case cases[] = {
      {0, 0, store::QuickBarLayout::merged, 30, 0},  // 80 %: never below the tab strip
      {1, 1, store::QuickBarLayout::merged, 30, 0},  // 90 %
      {2, 2, store::QuickBarLayout::merged, 30, 0},
      {3, 0, store::QuickBarLayout::merged, 36, 0},
      {0, 4, store::QuickBarLayout::merged, 41, 0},  // one row takes the larger scale
      {0, 4, store::QuickBarLayout::split, 30, 41},  // two rows: tools above, favourites below
      {4, 0, store::QuickBarLayout::split, 41, 28},
  };
  // A row needs ceil(8 + 22 × scale), with a minimum of 30 for the first row and 28 for the
  // second. At 80 % that is ceil(25.6) = 26, so split favourites are raised to 28 and tools to 30.
  for (const Case& c : cases) {
    store::QuickBarSettings s;
    s.tools_scale = c.tools;
    s.favorites_scale = c.favourites;
    s.layout = c.layout;
    const QuickBarStyle style = quick_bar_style_of(s);
    EXPECT_EQ(quick_bar_height(style, kM), c.first + c.second) << int(c.tools) << " " << int(c.favourites);
    EXPECT_EQ(quick_bar_row_height(style, kM), c.first);
  }
  store::QuickBarSettings off;
  off.layout = store::QuickBarLayout::off;
  EXPECT_EQ(quick_bar_height(quick_bar_style_of(off), kM), 0);
  // The row height stays usable while the bar is off, although the bar's total height is 0.
  EXPECT_EQ(quick_bar_row_height(quick_bar_style_of(off), kM), 30);  // the tab strip's
  store::QuickBarSettings none;
  // Turning off both groups gives zero rows, even with the layout setting left at its default.
  none.tools = none.favorites = false;
  EXPECT_EQ(quick_bar_style_of(none).rows, 0);
}

TEST(QuickBarFit, FavouritesHideBeforeToolsAndTheButtonTakesTheRightEnd) {
  // Tools 0..2 (30 wide), a separator, favourites 4..6 (50 wide): 32 × 3 + 11 + 52 × 3 = 263.
  const QuickBar bar = bar_of({{K::action, 30}, {K::action, 30}, {K::command, 30}, {K::separator, 9},
                               {K::bookmark, 50}, {K::folder, 50}, {K::bookmark, 50}},
                              4);
  struct Case {
    float room;
    std::vector<std::size_t> visible, hidden;
  };
  const Case cases[] = {
      {263, {0, 1, 2, 3, 4, 5, 6}, {}},
      {262, {0, 1, 2, 3, 4, 5}, {6}},       // 211 ≤ 262 − 24
      {150, {0, 1, 2}, {4, 5, 6}},          // favourites go first; the separator left at the end is dropped
      {90, {0, 1}, {2, 3, 4, 5, 6}},        // tools from the right
  };
  // As soon as the full 263 does not fit, 24 is set aside for the button. With 150 the limit is
  // 126: removing three favourites leaves 107, and the trailing separator is then dropped without
  // being listed. With 90 the limit is 66: the separator and tool 2 go during fitting, leaving 64,
  // so both are listed as hidden.
  for (const Case& c : cases) {
    QuickBarLayout layout;
    fit_quick_bar_row(bar, 0, bar.cells.size(), layout, QuickBarRow{100, 100 + c.room, 2, 30, 1});
    EXPECT_EQ(shown(layout), c.visible) << c.room;
    EXPECT_EQ(layout.hidden, c.hidden) << c.room;
    if (c.hidden.empty()) {
      EXPECT_TRUE(layout.overflow_buttons.empty());
    } else {
      ASSERT_EQ(layout.overflow_buttons.size(), 1U);
      // The button ends at the row's right edge and is centred in its height: 2 + (30 - 22) / 2 =
      // 6. For a room of 262 it starts at 338.
      EXPECT_EQ(layout.overflow_buttons[0], (Rect{100 + c.room - 24, 6, 24, 22}));
    }
  }
}

TEST(QuickBarFit, SeparatorsThinnedAndSpringsShareTheRest) {
  // sep, a, sep, sep, spring, b, sep, spring: only the separator between a and
  // b stays; the two springs split what is left.
  const QuickBar bar = bar_of({{K::separator, 9}, {K::action, 28}, {K::separator, 9}, {K::separator, 9},
                               {K::spring, 0}, {K::action, 28}, {K::separator, 9}, {K::spring, 0}},
                              8);
  QuickBarLayout layout;
  fit_quick_bar_row(bar, 0, bar.cells.size(), layout, QuickBarRow{0, 200, 2, 30, 1});
  // Cell 0 goes because nothing stands before it, 3 because it repeats 2, and 6 because only a
  // spring follows it.
  EXPECT_EQ(shown(layout), (std::vector<std::size_t>{1, 2, 4, 5, 7}));
  EXPECT_TRUE(layout.hidden.empty());
  // Works out to 129 / 2 = 64.5. The springs are cells 4 and 7, found at positions 2 and 4 of
  // layout.items.
  const float spring = (200 - 30 - 11 - 30) / 2.0F;
  EXPECT_FLOAT_EQ(layout.items[2].rect.width, spring);
  EXPECT_FLOAT_EQ(layout.items[3].rect.x, 30 + 11 + spring + 2);
  EXPECT_FLOAT_EQ(layout.items[4].rect.width, spring);

  // A separator removed by fitting is listed in the overflow; springs never.
  QuickBarLayout narrow;
  // The fit widths add up to 108 and only 70 - 24 = 46 is available. Removing 6, 5, 3 and 2 from
  // the right, while passing over the springs, leaves 45. Cell 0 survives the fitting and is
  // thinned out afterwards, so it appears in neither list.
  fit_quick_bar_row(bar, 0, bar.cells.size(), narrow, QuickBarRow{0, 70, 2, 30, 1});
  EXPECT_EQ(narrow.hidden, (std::vector<std::size_t>{2, 3, 5, 6}));
  EXPECT_EQ(shown(narrow), (std::vector<std::size_t>{1, 4, 7}));
}

TEST(QuickBarLayout, RowsSpanAndClearance) {
  QuickBar two = bar_of({{K::action, 28}, {K::bookmark, 40}}, 1, 2);
  const QuickBarLayout layout = layout_quick_bar(two, 800, 2, kM);
  // The bar leaves 2 free on each side, hence 796, and its height is 30 for the first row plus 28
  // for the second.
  EXPECT_EQ(layout.bar, (Rect{2, 2, 796, 58}));
  ASSERT_EQ(layout.items.size(), 2U);
  EXPECT_EQ(layout.items[0].rect, (Rect{kTitleButtonClearance, 6, 28, 22}));  // right of the two buttons
  // The second row starts at 2 + 30 = 32, and a 22 high cell centred in 28 lands at 35.
  EXPECT_EQ(layout.items[1].rect, (Rect{10, 35, 40, 22}));                  // second row from x0 + 8
  QuickBar hidden = two;
  hidden.style.rows = 0;
  EXPECT_TRUE(layout_quick_bar(hidden, 800, 2, kM).items.empty());
}

TEST(QuickBarPopup, ShiftedLeftAndScrollBounded) {
  const float line = 22;
  // Starting at 700, a 260 wide list would pass the window's edge, so it moves left to 800 - 260 -
  // 2 = 538. It opens 2 below the cell, at 34.
  EXPECT_EQ(quick_bar_popup_rect(Rect{700, 2, 40, 30}, 3, 800, kM), (Rect{538, 34, 260, 3 * line + 8}));
  // In a window narrower than the list the left margin of 2 wins, so the start of each row stays
  // visible.
  EXPECT_EQ(quick_bar_popup_rect(Rect{10, 2, 40, 30}, 30, 200, kM).x, 2);
  EXPECT_EQ(quick_bar_popup_rect(Rect{10, 2, 40, 30}, 30, 800, kM).height, 12 * line + 8);
  // Twelve rows show at once, so 30 entries allow a first row of at most 30 - 12 = 18; with 10
  // entries there is nothing to scroll and it becomes 0.
  EXPECT_EQ(quick_bar_popup_first_row(100, 30), 18U);
  EXPECT_EQ(quick_bar_popup_first_row(5, 30), 5U);
  EXPECT_EQ(quick_bar_popup_first_row(5, 10), 0U);
}

TEST(QuickBarHit, PopupRowsOverflowButtonAndItems) {
  QuickBar bar = bar_of({{K::action, 28}, {K::folder, 60}, {K::bookmark, 600}}, 1);
  // First row 100 is far beyond the 30 entries, so hit testing has to bound it to 18 just as
  // drawing would.
  bar.dropdown = QuickBarDropDown{1, std::vector<QuickBarDropDownEntry>(30), 100};
  const QuickBarLayout layout = layout_quick_bar(bar, 500, 2, kM);
  ASSERT_EQ(layout.hidden, (std::vector<std::size_t>{2}));
  const QuickBarView view{bar, layout, 500, kM};
  const Rect cell = layout.items[1].rect;
  // The first row begins after a gap of 2 below the cell and a padding of 4 inside the list.
  const float y0 = cell.y + cell.height + 2 + 4;
  EXPECT_EQ(quick_bar_hit(view, cell.x + 5, y0 + 1, 0).payload, 18U);            // scrolled to its end
  // The twelfth visible row is entry 18 + 11 = 29, the last one.
  EXPECT_EQ(quick_bar_hit(view, cell.x + 5, y0 + 22 * 11 + 1, 0).payload, 29U);
  EXPECT_EQ(quick_bar_hit(view, cell.x + 5, y0 - 2, 0).kind, QuickBarHitKind::nothing);  // the padding
  EXPECT_EQ(quick_bar_hit(view, layout.overflow_buttons[0].x + 1, 10, 0).kind, QuickBarHitKind::overflow_button);
  EXPECT_EQ(quick_bar_hit(view, cell.x + 1, 10, 0), (QuickBarHit{QuickBarHitKind::item, 1, QuickBarHitTag::item, 1}));
  // The final argument of quick_bar_hit tells which actions can run. With 0 none can, so the cell
  // turns from a normal item into a disabled one.
  bar.items[0] = store::Action::GoBack;
  EXPECT_EQ(quick_bar_hit(view, layout.items[0].rect.x + 1, 10, 0).kind, QuickBarHitKind::disabled_item);
  // The layout still holds its rectangles, so the row count has to be checked before them.
  bar.style.rows = 0;
  EXPECT_EQ(quick_bar_hit(view, cell.x + 1, 10, 0).kind, QuickBarHitKind::nothing);
}

TEST(QuickBarDrag, DropKinds) {
  // Tools 0, 1, 2 (28 wide from x 88), favourites: bookmark 3, folder 4, bookmark 5.
  QuickBar bar = bar_of({{K::action, 28}, {K::action, 28}, {K::action, 28}, {K::bookmark, 40}, {K::folder, 40},
                         {K::bookmark, 40}},
                        3);
  const QuickBarLayout layout = layout_quick_bar(bar, 800, 2, kM);
  const QuickBarView view{bar, layout, 800, kM};
  using D = QuickBarDropKind;
  using T = std::pair<D, std::uint64_t>;
  // Tools start at 88, 118 and 148. The centre of tool 1, 118 + 14 = 132, separates gap 1 from gap
  // 2.
  const float tool1_centre = 88 + 30 + 14;
  EXPECT_EQ(quick_bar_drop_target(view, 0, tool1_centre - 1, 10), (T{D::among_tools, 1}));
  EXPECT_EQ(quick_bar_drop_target(view, 0, tool1_centre + 1, 10), (T{D::among_tools, 2}));  // past its centre
  EXPECT_EQ(quick_bar_drop_target(view, 0, 700, 10), (T{D::among_tools, 3}));
  // A tool released far from the bar has no target; the favourites below report "away" at such a
  // distance instead.
  EXPECT_EQ(quick_bar_drop_target(view, 0, 100, 200), (T{D::no_target, 0}));
  const Rect mark = layout.items[5].rect;
  const Rect folder = layout.items[4].rect;
  EXPECT_EQ(quick_bar_drop_target(view, 3, mark.x + 1, 10).first, D::no_target);
  EXPECT_EQ(quick_bar_drop_target(view, 3, folder.x + 1, 10), (T{D::into_folder, 4}));
  // The bar ends at 32, and one row height of 30 below it sets the limit at 62: 63 counts as away,
  // 61 does not.
  EXPECT_EQ(quick_bar_drop_target(view, 3, 100, 2 + 30 + 30 + 1), (T{D::away, 0}));  // past one row height
  EXPECT_EQ(quick_bar_drop_target(view, 3, 100, 2 + 30 + 29), (T{D::no_target, 0}));
  bar.dropdown = QuickBarDropDown{4, std::vector<QuickBarDropDownEntry>(3), 0};
  // The open list spans 30 to 104, so 200 is outside it, while folder.y + 30 = 36 is inside and
  // counts as the folder itself.
  EXPECT_EQ(quick_bar_drop_target(view, 3, folder.x + 1, 200), (T{D::away, 0}));  // below the list
  EXPECT_EQ(quick_bar_drop_target(view, 3, folder.x + 1, folder.y + 30), (T{D::into_folder, 4}));

  // Near the bar a tool stays in its row, clamped to the tools' span.
  EXPECT_EQ(quick_bar_drag_pos(view, 0, 10, 20, 5, 5), (std::pair<float, float>{88, 6}));
  // The pointer alone gives 500 - 5 = 495, which is clamped to 148, the place of the last tool.
  // With the pointer at 300 down, the next line applies no clamp and both axes follow freely.
  EXPECT_EQ(quick_bar_drag_pos(view, 0, 500, 20, 5, 5), (std::pair<float, float>{88 + 60, 6}));
  EXPECT_EQ(quick_bar_drag_pos(view, 0, 500, 300, 5, 5), (std::pair<float, float>{495, 295}));
}

TEST(QuickBarDrag, SlideTargetsMakeRoomAndCloseGaps) {
  const QuickBar bar = bar_of({{K::action, 28}, {K::action, 28}, {K::action, 28}, {K::bookmark, 40},
                               {K::folder, 40}},
                              3);
  const QuickBarLayout layout = layout_quick_bar(bar, 800, 2, kM);
  auto xs = [&](const QuickBarDropSlot& slot) {
    std::vector<std::pair<std::size_t, float>> out;
    // Keeps the order in which cells are packed, so a tool dragged to the end is listed after the
    // other tools.
    for (const auto& t : quick_bar_slide_targets(bar, layout.items, slot)) out.emplace_back(t.cell, t.x);
    return out;
  };
  using V = std::vector<std::pair<std::size_t, float>>;
  // Each group packs from its own left edge, 88 for tools and 178 for favourites. That is why
  // removing a tool leaves cell 3 at 178, while removing cell 3 moves the folder from 220 to 178.
  EXPECT_EQ(xs({}), (V{{0, 88}, {1, 118}, {2, 148}, {3, 178}, {4, 220}}));
  // Tool 0 dragged to the end: the others close up and it packs last.
  EXPECT_EQ(xs({QuickBarDropKind::among_tools, 3, 0, 0, 0}), (V{{1, 88}, {2, 118}, {0, 148}, {3, 178}, {4, 220}}));
  // Tool 2 dragged off the bar: no gap is kept for it.
  EXPECT_EQ(xs({QuickBarDropKind::no_target, 0, 2, 0, 0}), (V{{0, 88}, {1, 118}, {3, 178}, {4, 220}}));
  // Favourite 3 dropped into folder 4.
  EXPECT_EQ(xs({QuickBarDropKind::into_folder, 4, 3, 0, 0}), (V{{0, 88}, {1, 118}, {2, 148}, {4, 178}}));
}

}  // namespace
}  // namespace quorin::ui
