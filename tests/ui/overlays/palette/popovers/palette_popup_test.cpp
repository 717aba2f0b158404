/*
 * Checks the choice pop-up from placement to painting. The placement cases cut a wanted height to
 * whole rows below or above an anchor, and the fixture's tests work out width, visible rows and
 * scroll position for a pop-up that belongs to a list entry. Hit testing and drawing take a ready
 * rectangle instead. All of them rest on the same row measure: 32 px for a row and 8 px of padding
 * in total, 4 of them at the top.
 */
#include "ui/overlays/palette/popovers/palette_popup.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "ui/overlays/palette/palette_geometry_fixture.h"
#include "ui/overlays/palette/palette_geometry.h"

namespace quorin::ui {
namespace {

using testing::geometry_entry;
using testing::geometry_header;

TEST(ChoicePopupPlacement, OpensWhereThereIsRoomCutToWholeRows) {
  struct Case {
    Rect anchor;
    float height;
    Rect expected;
    bool upward;
  };
  // 20 rows of 32 px plus 8 px of padding, 648 px in all: more than the 600-px window holds.
  const float tall = 20 * 32 + 8;
  // The right edge stays 14 px inside the anchor's: 400 - 14 - 200 = 186. Below, the top is 50 +
  // 40 + 2 = 92, which leaves 508 px; 15 rows need 15 × 32 + 8 = 488 and 16 would need 520.
  // Upward, the bottom is 10 + 488 = 498, 2 px over the anchor. The last case shows that one row,
  // 32 + 8 = 40, is kept even without room for it.
  const Case cases[] = {
      {{0, 50, 400, 40}, 104, {186, 92, 200, 104}, false},   // fits below at full height
      {{0, 50, 400, 40}, tall, {186, 92, 200, 488}, false},  // more room below: down, 15 rows
      {{0, 500, 400, 40}, tall, {186, 10, 200, 488}, true},  // more room above: its bottom 2 px over the anchor
      {{0, 10, 400, 570}, tall, {186, 582, 200, 40}, false},  // no room anywhere: one row, downward
  };
  for (const Case& c : cases) {
    const PopupPlacement p = dropdown_rect(c.anchor, 200, c.height, 600);
    EXPECT_EQ(p.rect, c.expected) << c.anchor.y << " " << c.height;
    EXPECT_EQ(p.upward, c.upward) << c.anchor.y;
  }
}

class ChoicePopupOnAList : public testing::PaletteGeometryTest {
 protected:
  ChoicePopupOnAList() {
    show({geometry_header(0), geometry_entry(10, 1), geometry_entry(15, 2)});  // 15 owns kind 2
    state.choice.kind = 2;
    state.choice.option_count = 20;
    state.choice.highlighted = 0;
  }
};

TEST_F(ChoicePopupOnAList, WidthIsAtLeastTheMinimumAndAtMostTheWindow) {
  state.choice.widest_label = 200;  // content 236
  struct Case {
    std::uint32_t window_width;
    float width;
  };
  // The label's 200 px and 36 px around it give 236. A 200-px window allows 200 - 16 = 184. A
  // 100-px window would allow 84, but the minimum of 144 wins over the window's limit.
  for (const Case c : {Case{1000, 236}, Case{200, 184}, Case{100, 144}}) {
    const Rect panel = palette_rect(state, c.window_width, 600);
    EXPECT_FLOAT_EQ(choice_popup_rect(state, 2, c.window_width, 600, panel).rect.width, c.width) << c.window_width;
  }
  state.choice.widest_label = -1;  // unshaped labels: the minimum
  EXPECT_FLOAT_EQ(choice_popup_rect(state, 2, 1000, 600, palette_rect(state, 1000, 600)).rect.width, 144);
}

TEST_F(ChoicePopupOnAList, FollowScrollsByOneWhenTheHighlightPassesTheLastShown) {
  const std::size_t shown = choice_popup_visible(state, 1000, 600);
  // The steps below need some options shown and some hidden, and 20 - shown must not wrap below
  // zero.
  ASSERT_GT(shown, 0U);
  ASSERT_LT(shown, 20U);
  EXPECT_EQ(choice_popup_max_scroll(state, 1000, 600), 20 - shown);
  // Options 0 to shown - 1 are visible, so this is the first one below them and a scroll of one
  // row is enough.
  state.choice.highlighted = shown;
  choice_popup_follow(state, 1000, 600);
  EXPECT_EQ(state.choice.first_visible, 1U);
  // The last option needs the largest scroll: it is then the bottom row.
  state.choice.highlighted = 19;
  choice_popup_follow(state, 1000, 600);
  EXPECT_EQ(state.choice.first_visible, 20 - shown);
  state.choice.highlighted = 0;
  choice_popup_follow(state, 1000, 600);
  EXPECT_EQ(state.choice.first_visible, 0U);

  // Without an open pop-up both functions give 0, so a caller needs no check of its own before
  // scrolling.
  state.choice.kind = kNoChoicePopup;
  EXPECT_EQ(choice_popup_visible(state, 1000, 600), 0U);
  EXPECT_EQ(choice_popup_max_scroll(state, 1000, 600), 0U);
}

TEST(ChoicePopupItemAt, HitsOnlyShownOptionsBelowTheCount) {
  const Rect list{100, 100, 200, 104};  // three rows
  struct Case {
    std::size_t count, first;
    float px, py;
    std::optional<std::size_t> expected;
  };
  // Rows start 4 px below the list's top: row 0 covers 104 to 136, row 1 up to 168 and row 2 up to
  // 200. The option is first plus the row, so y 180 with first 0 gives 2, while y 150 with first 2
  // gives 3, which is not below the count. A NaN position hits nothing.
  const Case cases[] = {
      {3, 0, 150, 110, 0},
      {3, 0, 150, 180, 2},
      {3, 2, 150, 150, std::nullopt},  // only option 2 is left to show; its row is the first
      {3, 2, 150, 110, 2},
      {2, 0, 150, 180, std::nullopt},  // the third row has no option
      {3, 5, 150, 110, std::nullopt},  // scrolled past the count
      {3, 0, 102, 110, std::nullopt},  // in the side margin
      {3, 0, 150, 99, std::nullopt},
      {3, 0, std::nanf(""), 110, std::nullopt},
      {0, 0, 150, 110, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choice_popup_item_at(c.count, c.first, c.px, c.py, list), c.expected) << c.first << " " << c.py;
  }
}

TEST(DrawChoicePopup, TheFrameGrowsFromTheRightWhileOpeningAndTheRowsKeepTheirPlace) {
  const Rect list{100, 200, 200, 104};
  // Paints into a new draw list each time, so the rectangles of two opening states can be compared
  // index by index.
  const auto frame_of = [&](PopupOpening opening, float progress) {
    gpu::DrawList dl = gpu::new_draw_list({0, 0, 800, 600});
    ChoicePopupPaint paint;
    paint.list = list;
    paint.opening = opening;
    paint.progress = progress;
    paint.highlighted = 1;
    paint.current = 2;
    draw_choice_popup(dl, {}, 3, paint);
    return dl.rects;
  };
  const auto open = frame_of(PopupOpening::open, 1);
  ASSERT_EQ(open.size(), 4U);  // border, fill, highlight, current mark
  EXPECT_FLOAT_EQ(open[0].x, 100);
  EXPECT_FLOAT_EQ(open[0].width, 200);
  // The list's top, 4 px of padding, one row of 32 px for option 0 and an inset of 2 px make 238.
  EXPECT_FLOAT_EQ(open[2].y, 200 + 4 + 32 + 2);  // the highlight of option 1
  EXPECT_FLOAT_EQ(open[3].x, 114);               // the mark of option 2

  const auto up = frame_of(PopupOpening::upward, 0);
  // At progress 0 the frame is 184 px wide, so it starts at 300 - 184 = 116 and its right edge
  // stays put.
  EXPECT_FLOAT_EQ(up[0].width, 200 * 0.92F);
  EXPECT_FLOAT_EQ(up[0].x + up[0].width, 300);                // anchored at the right edge
  EXPECT_FLOAT_EQ(up[0].y + up[0].height, 304);               // and at the bottom when opening upward
  EXPECT_FLOAT_EQ(up[2].y, open[2].y);                        // the rows do not move
  // Opening downward keeps the top edge at the list's top, the opposite of the upward case.
  EXPECT_FLOAT_EQ(frame_of(PopupOpening::downward, 0)[0].y, 200);

  gpu::DrawList none = gpu::new_draw_list({0, 0, 800, 600});
  ChoicePopupPaint empty;
  // A list without area draws nothing at all, not even a border.
  empty.list = {0, 0, 0, 0};
  draw_choice_popup(none, {}, 3, empty);
  EXPECT_TRUE(none.rects.empty());
}

}  // namespace
}  // namespace quorin::ui
