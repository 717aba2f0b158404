#include "ui/views/preview/preview_scrollbars.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

// A text of `lines` one-byte lines shaped `width` px wide.
preview::TextPreview text_of(std::size_t lines, float width = 10) {
  preview::TextPreview text;
  text.lines.assign(lines, "x");
  text.shaped_width = width;
  return text;
}

// At font 10 a line is 13 px: a 216-px card shows 200 px of text.
TEST(PreviewScrollbars, TheVerticalBarShowsOnlyPastHalfAPixelOfOverflowAndKeepsItsThumb24PxLong) {
  const Rect card{100, 50, 300, 216};
  struct Case {
    std::size_t lines;
    float scroll;
    bool bar;
    float thumb_y, thumb_h;
  };
  const Case cases[] = {
      {15, 0, false, 0, 0},            // 195 px fit
      {16, 0, true, 58, 200 * 200 / 208.0F},  // 8 px over
      {1000, 0, true, 58, 24},         // a long text keeps a 24-px thumb
      {1000, 12800, true, 58 + 176 * (12800 / 12800.0F), 24},  // at the end
      {1000, 99999, true, 58 + 176, 24},  // an offset past the end stays at the end
  };
  for (const Case& c : cases) {
    const auto bars = text_card_scrollbars(card, text_of(c.lines), 10, 7, 0, c.scroll);
    ASSERT_EQ(bars.has_value(), c.bar) << c.lines;
    if (!c.bar) continue;
    ASSERT_TRUE(bars->vertical);
    EXPECT_FALSE(bars->horizontal) << "narrow lines scroll no sideways";
    EXPECT_EQ(bars->vertical->track, (Rect{393, 58, 5, 200})) << c.lines;
    EXPECT_NEAR(bars->vertical->thumb.y, c.thumb_y, 0.01) << c.lines << " at " << c.scroll;
    EXPECT_NEAR(bars->vertical->thumb.height, c.thumb_h, 0.01) << c.lines;
  }
}

// The sideways bar starts after the line numbers and runs to 8 px before
// the card's right edge; dragging maps the pointer less the grab onto it.
TEST(PreviewScrollbars, TheSidewaysBarStartsAfterTheLineNumbersAndADragMapsThePointerOntoIt) {
  const Rect card{0, 0, 300, 216};
  // 12 lines: two digits of 7 px; the track runs from 8 + 14 + 8 = 30 to 292.
  const auto bars = text_card_scrollbars(card, text_of(12, 524), 10, 7, 0, 0);
  ASSERT_TRUE(bars && bars->horizontal);
  const PreviewScrollbar& h = *bars->horizontal;
  EXPECT_EQ(h.track, (Rect{30, 209, 262, 5}));
  EXPECT_FLOAT_EQ(h.thumb.width, 131);  // half the width is shown
  EXPECT_FLOAT_EQ(h.range, 262);
  EXPECT_EQ(scrollbar_axis_at(*bars, 100, 211), std::optional<std::uint8_t>(1));
  EXPECT_EQ(scrollbar_axis_at(*bars, 100, 150), std::nullopt);
  // Held 20 px into the thumb; the track leaves 131 px to move in.
  EXPECT_FLOAT_EQ(scrollbar_grab(h, 1, 50, 211), 20);
  EXPECT_FLOAT_EQ(scrollbar_grab(h, 1, 250, 211), 65.5F) << "off the thumb: its middle";
  EXPECT_FLOAT_EQ(scroll_from_scrollbar(h, 1, 30 + 20 + 65.5F, 20), 131);
  EXPECT_FLOAT_EQ(scroll_from_scrollbar(h, 1, 0, 20), 0);
  EXPECT_FLOAT_EQ(scroll_from_scrollbar(h, 1, 900, 20), 262);
}

// Lines not wrapped and wider than the card's 262 px of text room give the
// sideways bar once they are over by more than half a pixel; its thumb
// shows the share in view and moves with the sideways scroll.
TEST(PreviewScrollbars, TheSidewaysBarShowsForLinesWiderThanTheCardAndItsThumbFollowsTheScroll) {
  const Rect card{0, 0, 300, 216};
  struct Case {
    float widest, scroll_x;
    bool bar;
    float thumb_x, thumb_w;
  };
  const Case cases[] = {
      {262, 0, false, 0, 0},              // fits exactly (as wrapped lines do)
      {262.5F, 0, false, 0, 0},           // half a pixel over
      {263, 0, true, 30, 262 * 262 / 263.0F},
      {524, 131, true, 30 + 131 * 0.5F, 131},    // halfway
      {524, 262, true, 161, 131},                 // at the end
      {524, 9999, true, 161, 131},                // past the end: at the end
      {524, -40, true, 30, 131},                  // before the start: at the start
      {100000, 99738 / 2.0F, true, 30 + (262 - 24) / 2.0F, 24},  // a 24-px thumb at least
  };
  for (const Case& c : cases) {
    const auto bars = text_card_scrollbars(card, text_of(12, c.widest), 10, 7, c.scroll_x, 0);
    ASSERT_EQ(bars.has_value(), c.bar) << c.widest;
    if (!c.bar) continue;
    ASSERT_TRUE(bars->horizontal) << c.widest;
    EXPECT_FALSE(bars->vertical) << "twelve lines fit";
    EXPECT_NEAR(bars->horizontal->thumb.x, c.thumb_x, 0.01) << c.widest << " at " << c.scroll_x;
    EXPECT_NEAR(bars->horizontal->thumb.width, c.thumb_w, 0.01) << c.widest;
    EXPECT_EQ(scrollbar_axis_at(*bars, c.thumb_x + 1, 211), std::optional<std::uint8_t>(1));
  }
}

TEST(PreviewScrollbars, ASheetGridScrollsAlongItsOwnEdges) {
  SheetCardLayout l;
  l.grid = Rect{10, 20, 200, 100};
  l.max_scroll_y = 300;
  l.scroll_y = 150;
  l.max_scroll_x = 0.5F;  // half a pixel over: no bar
  const auto bars = sheet_card_scrollbars(l);
  ASSERT_TRUE(bars && bars->vertical);
  EXPECT_FALSE(bars->horizontal);
  EXPECT_EQ(bars->vertical->track, (Rect{203, 20, 5, 100}));
  EXPECT_FLOAT_EQ(bars->vertical->thumb.height, 25);  // 100 of 400 px shown
  EXPECT_FLOAT_EQ(bars->vertical->thumb.y, 20 + 75 * 0.5F);
  l.max_scroll_y = 0;
  EXPECT_FALSE(sheet_card_scrollbars(l));
}

}  // namespace
}  // namespace quorin::ui
