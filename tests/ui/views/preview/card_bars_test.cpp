/*
 * Draws the card toolbar, the player bar, the time label and the play overlay into bare draw lists
 * and checks counts, positions and colours of what was added. Expected places come from the same
 * layout functions where there is one, and from plain arithmetic elsewhere. Rectangles are found
 * by drawing order or by palette colour, so changing the order in which a bar is painted also
 * changes what these tests look at.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "store/themes/theme_palette.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/card_palette.h"
#include "ui/views/preview/card_test_support.h"
#include "ui/views/preview/card_toolbar_paint.h"
#include "ui/views/preview/player_bar_paint.h"
#include "ui/views/preview/preview_panel_state.h"

namespace quorin::ui {
namespace {

using card_testing::fixed_label;

// Digits 7 px wide (the "1" only 3, so cells matter), ":" 3 px.
SharedLabels bar_labels() {
  // A label's glyph id is its digit, and 10 for the colon, so the drawn text can be read back from
  // the ids.
  SharedLabels l;
  for (std::uint32_t d = 0; d < 10; ++d) l.digits[d] = fixed_label(d == 1 ? 3 : 7, d);
  l.colon = fixed_label(3, 10);
  return l;
}

TEST(CardToolbar, TheToggleAloneUntilRevealedAndNothingOnSmallCards) {
  const Rect card{0, 0, 400, 300};
  const auto drawn = [&](const Rect& c, float reveal, float zoom = 1.0F) {
    gpu::DrawList list;
    draw_card_toolbar(list, c, true, zoom, reveal);
    return list;
  };
  // A card under 58 px in either direction gets no toolbar, however far it is revealed.
  EXPECT_TRUE(drawn(Rect{0, 0, 57, 300}, 1).rects.empty());
  EXPECT_TRUE(drawn(Rect{0, 0, 300, 57}, 1).rects.empty());
  const gpu::DrawList toggle = drawn(card, 0);
  EXPECT_EQ(toggle.rects.size(), 2U + 6U);  // face, then three bars with their knobs
  // The fifth slot of the layout belongs to the toggle, and the face drawn first covers just that
  // slot while nothing is revealed.
  EXPECT_EQ(toggle.rects[0].x, media_bar_layout(card)[4].x);
  // A reveal of 0.01 is still too small to add any button.
  EXPECT_EQ(drawn(card, 0.01F).rects.size(), toggle.rects.size());
  // Half revealed: the four buttons lie halfway out of the toggle.
  const gpu::DrawList half = drawn(card, 0.5F);
  const std::array<Rect, 5> b = media_bar_layout(card);
  // The face grows leftwards from the toggle, slot 4, to the first button, slot 0; at 0.5 its left
  // edge is midway between the two.
  EXPECT_FLOAT_EQ(half.rects[0].x, b[4].x + (b[0].x - b[4].x) * 0.5F);
  // At zoom 1 the zoom-out glyph is dimmed, at zoom 8 the zoom-in one.
  const gpu::Color dim = gpu::scale_alpha(store::theme_palette()[kCardTextDim], 1.0F);
  // Counts the bars in the dimmed text colour, which marks a zoom button that has reached its end
  // of the range. At zoom 3 both directions are open and none is dim.
  const auto dimmed_bars = [&](float zoom) {
    const gpu::DrawList l = drawn(card, 1, zoom);
    return std::ranges::count_if(l.rects, [&](const gpu::RectInstance& r) { return card_testing::rect_has_colour(r, dim); });
  };
  EXPECT_EQ(dimmed_bars(1.0F), 1);  // the minus
  EXPECT_EQ(dimmed_bars(8.0F), 2);  // the plus's two bars
  EXPECT_EQ(dimmed_bars(3.0F), 0);
}

TEST(PlayerBar, TimeLabelsKeepTheirCellsAndStopAt9959) {
  const SharedLabels labels = bar_labels();
  // Four cells as wide as the widest digit plus the colon: 31 px for any time, so the label does
  // not shift while it counts.
  EXPECT_FLOAT_EQ(time_label_width(labels), 4 * 7 + 3);
  struct Case {
    std::uint64_t us;
    std::array<std::uint32_t, 5> glyphs;  // digit ids and the colon (10)
  };
  // Part seconds are cut off: 61.5 s reads 01:01. 5999 s is exactly 99:59, and the last case,
  // 99999 s, is held there.
  const Case cases[] = {
      {0, {0, 0, 10, 0, 0}},
      {61'500'000, {0, 1, 10, 0, 1}},
      {5'999'000'000, {9, 9, 10, 5, 9}},
      {99'999'000'000, {9, 9, 10, 5, 9}},  // 100 minutes and more
  };
  for (const Case& c : cases) {
    gpu::DrawList list;
    draw_time_label(list, labels, c.us, gpu::Color{0xFFFFFFFFu}, 10, 100, 50);
    ASSERT_EQ(list.glyphs.size(), 5U) << c.us;
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(list.glyphs[i].glyph_id, c.glyphs[i]) << c.us << " " << i;
  }
  // A "1" sits in the middle of its 7-px cell.
  gpu::DrawList list;
  draw_time_label(list, labels, 61'500'000, gpu::Color{0xFFFFFFFFu}, 10, 100, 50);
  // The second cell starts at 107, and a 3-px digit in 7 px leaves (7 - 3) / 2 = 2 px on its left.
  EXPECT_FLOAT_EQ(list.glyphs[1].x, 100 + 7 + 2);
  // The last cell starts after three digits and the colon, at 124.
  EXPECT_FLOAT_EQ(list.glyphs[4].x, 100 + 7 + 7 + 3 + 7 + 2);
}

TEST(PlayerBar, StagesAndTheReadyBar) {
  const SharedLabels labels = bar_labels();
  const Rect card{0, 0, 600, 300};
  const auto drawn = [&](const PlayerBarState& s, const Rect& c = Rect{0, 0, 600, 300}) {
    gpu::DrawList list;
    draw_player_bar(list, c, s, labels, 10);
    return list;
  };
  // The loading sign waits: nothing at 0.2 s, all eight rectangles at 0.3 s.
  PlayerBarState loading{.stage = PlayerBarState::Stage::Loading, .loading_seconds = 0.2F};
  EXPECT_TRUE(drawn(loading).rects.empty());
  loading.loading_seconds = 0.3F;
  EXPECT_EQ(drawn(loading).rects.size(), 8U);
  const text::TextLayout message = fixed_label(100, 77);
  const gpu::DrawList failed = drawn(PlayerBarState{.stage = PlayerBarState::Stage::Failed, .message = &message});
  ASSERT_EQ(failed.glyphs.size(), 1U);
  // The 100-px message is centred in the 600-px card: (600 - 100) / 2 = 250.
  EXPECT_FLOAT_EQ(failed.glyphs[0].x, 250);
  EXPECT_FLOAT_EQ(failed.glyphs[0].y, 150);

  PlayerBarState ready{.stage = PlayerBarState::Stage::Ready, .fade = 1, .duration_us = 200, .position_us = 50,
                       .volume = 50};
  // A bar faded almost to nothing is skipped entirely, as is one on a card only 103 px high.
  EXPECT_TRUE(drawn(PlayerBarState{.stage = PlayerBarState::Stage::Ready, .fade = 0.01F}).rects.empty());
  EXPECT_TRUE(drawn(ready, Rect{0, 0, 600, 103}).rects.empty());
  const gpu::DrawList bar = drawn(ready);
  // The layout is optional because a card may be too small for a bar; this one has room, so it can
  // be dereferenced.
  const PlayerBarLayout layout = *player_bar_layout(card, time_label_width(labels));
  EXPECT_EQ(bar.rects[0].x, layout.bar.x);
  const gpu::Color accent = store::theme_palette()[kCardAccent];
  // The first accent-coloured rectangle is the played part of the seek track. Position 50 of 200
  // makes it a quarter of the track.
  const auto seek = std::ranges::find_if(bar.rects, [&](const gpu::RectInstance& r) { return card_testing::rect_has_colour(r, accent); });
  ASSERT_NE(seek, bar.rects.end());
  EXPECT_FLOAT_EQ(seek->width, layout.seek.width / 4);
  EXPECT_FLOAT_EQ(bar.rects.back().width, 28);  // half the volume track
  // Muted: the fill stays, dimmer, and nine dots slash the speaker.
  ready.muted = true;
  const gpu::DrawList muted = drawn(ready);
  EXPECT_EQ(bar.rects.size() + 9, muted.rects.size());
  // The volume fill is still drawn last, after the dots, so back() finds it here as well.
  EXPECT_NEAR(muted.rects.back().a, 0.35F, 1e-3F);
  // A zero duration shows no progress; a NaN card draws nothing.
  ready.duration_us = 0;
  const gpu::DrawList none = drawn(ready);
  const auto empty_seek = std::ranges::find_if(none.rects, [&](const gpu::RectInstance& r) { return card_testing::rect_has_colour(r, accent); });
  ASSERT_NE(empty_seek, none.rects.end());
  // The fill is still added, with width 0, which is why the search above finds it.
  EXPECT_FLOAT_EQ(empty_seek->width, 0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(drawn(ready, Rect{nan, 0, 600, 300}).rects.empty());
}

TEST(PlayerBar, PlayOverlayIsCentred) {
  gpu::DrawList list;
  draw_play_overlay(list, Rect{10, 20, 301, 200});
  ASSERT_FALSE(list.rects.empty());
  // The 64-px button leaves 237 px across; half is 118.5, rounded to 119, so it starts at x 129 on
  // a whole pixel. Down the card (200 - 64) / 2 = 68 needs no rounding.
  EXPECT_EQ(list.rects[0].x, 10 + std::round((301 - 64) * 0.5F));
  EXPECT_EQ(list.rects[0].y, 20 + 68);
  EXPECT_EQ(list.rects[0].width, 64);
}

}  // namespace
}  // namespace quorin::ui
