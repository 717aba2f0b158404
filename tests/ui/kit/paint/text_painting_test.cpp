/*
 * Checks how shaped labels are drawn when room is short: cut at the end, in the middle or on the
 * left, with an ellipsis in place of the missing part. It also covers centring and the record made
 * when the pointer is over a truncated label. The tests shape text with pinned fonts, draw it into
 * a list and compare the glyphs there with those of the shaped layout. The truncation setting and
 * the hover state live outside the fixture, so they are reset between tests.
 */
#include "ui/kit/paint/text_painting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "store/settings/settings_table.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/kit/paint/label_hover.h"

namespace quorin::ui {
namespace {

using text::testing::pinned_fonts;

class TextPainting : public ::testing::Test {
 protected:
  // Clearing before as well as after keeps a pointer position or record set elsewhere from
  // reaching the first test here.
  void SetUp() override { label_hover_state() = {}; }
  void TearDown() override {
    // Tests that don't choose a mode rely on truncation at the end.
    store::truncate_middle.set(false);
    label_hover_state() = {};
  }

  text::FontContext fonts = pinned_fonts();
  // The 14 is the same size the tests pass when they draw, so shaped positions and drawn ones can
  // be compared directly.
  text::TextLayout shape(std::string_view s) { return text::shape_text(fonts, s, 4096, 14, 22); }
  gpu::DrawList list = gpu::new_draw_list({0, 0, 500, 500});
  const gpu::Color white{0xFFFFFFFFu};
};

TEST_F(TextPainting, WholeLabelFitsExactly) {
  const auto label = shape("abcdefghi");
  const auto ell = shape("…");
  // A width equal to the label's own is enough: no ellipsis is added and the glyphs only move by
  // the x of 10.
  draw_text_truncated(list, label, ell, white, 14, 10, text::text_width(label), 20);
  ASSERT_EQ(list.glyphs.size(), label.glyphs.size());
  EXPECT_FLOAT_EQ(list.glyphs[0].x, 10 + label.glyphs[0].x);
  EXPECT_FLOAT_EQ(list.glyphs[0].y, 20);
  EXPECT_EQ(list.glyphs[0].pixel_size, 14);
}

TEST_F(TextPainting, NoRoomForTheEllipsisDrawsNothing) {
  const auto label = shape("abcdefghi");
  const auto ell = shape("…");
  // A width that holds the ellipsis alone still draws nothing, as no letter would fit beside it.
  draw_text_truncated(list, label, ell, white, 14, 0, text::text_width(ell), 20);
  draw_text_truncated(list, label, ell, white, 14, 0, 0, 20);
  EXPECT_TRUE(list.glyphs.empty());
}

TEST_F(TextPainting, EndEllipsisKeepsTheGlyphsThatFit) {
  const auto label = shape("abcdefghi");
  const auto ell = shape("…");
  // The right edge of the fifth glyph; adding the ellipsis width leaves room for five letters and
  // the ellipsis, 6 glyphs in all.
  const float room = label.glyphs[4].x + label.glyphs[4].advance;  // five letters
  draw_text_truncated(list, label, ell, white, 14, 0, room + text::text_width(ell), 20);
  ASSERT_EQ(list.glyphs.size(), 6u);
  EXPECT_EQ(list.glyphs[4].glyph_id, label.glyphs[4].glyph_id);
  EXPECT_FLOAT_EQ(list.glyphs[5].x, room + ell.glyphs[0].x);  // the ellipsis right after the fifth
}

// A character drawn with two glyphs (a letter and its mark, a split
// ligature) goes whole or not at all: here "d" and "e" are one character.
TEST_F(TextPainting, TheEllipsisNeverCutsACharacterApart) {
  auto label = shape("abcdefghi");
  // Glyphs 3 and 4 now cover the same range of the text, which is what makes them one character.
  label.glyphs[4].start = label.glyphs[3].start;
  label.glyphs[3].end = label.glyphs[4].end;
  const auto ell = shape("…");
  const float four = label.glyphs[3].x + label.glyphs[3].advance;  // "abcd" without its mark
  for (const bool middle : {false, true}) {
    SCOPED_TRACE(middle ? "middle" : "end");
    store::truncate_middle.set(middle);
    list.glyphs.clear();
    // In end mode the room stops between the two glyphs: "d" alone would fit, but "e" would not,
    // so both must go.
    draw_text_truncated(list, label, ell, white, 14, 0, (middle ? 2 * four : four) + text::text_width(ell), 20);
    // Counting by glyph id works because the nine letters are all different.
    const auto drawn = [&](std::size_t i) {
      return std::ranges::count_if(list.glyphs, [&](const gpu::GlyphInstance& g) {
        return g.glyph_id == label.glyphs[i].glyph_id;
      });
    };
    // Equal counts accept both drawn or both dropped, and fail only when the pair is split.
    EXPECT_EQ(drawn(3), drawn(4)) << "the letter and its mark together";
    if (!middle) {
      EXPECT_EQ(list.glyphs.size(), 4u) << "a, b, c and the ellipsis";
    }
  }
}

// A crumb running out at the left of its trail keeps its last whole letters
// after an ellipsis that starts inside the trail.
TEST_F(TextPainting, ALabelCutOnTheLeftShowsAnEllipsisThenWholeLetters) {
  const auto label = shape("This PC");
  const auto ell = shape("…");
  const float left = label.glyphs[2].x + 1;  // inside the "i"
  draw_text_cut_left(list, label, ell, white, 14, 0, left, 20);
  ASSERT_GE(list.glyphs.size(), 3u);
  EXPECT_GE(list.glyphs[0].x, left) << "the ellipsis lies inside the trail";
  EXPECT_EQ(list.glyphs[0].glyph_id, ell.glyphs[0].glyph_id);
  EXPECT_FLOAT_EQ(list.glyphs[1].x, list.glyphs[0].x + text::text_width(ell)) << "then a letter, right after it";
  EXPECT_EQ(list.glyphs.back().glyph_id, label.glyphs.back().glyph_id) << "the text's end stays";

  list.glyphs.clear();
  // A label that starts exactly on the trail's left edge counts as inside it.
  draw_text_cut_left(list, label, ell, white, 14, 5, 5, 20);
  EXPECT_EQ(list.glyphs.size(), label.glyphs.size()) << "a label inside the trail is whole";
  list.glyphs.clear();
  draw_text_cut_left(list, label, ell, white, 14, -500, 0, 20);
  EXPECT_TRUE(list.glyphs.empty()) << "nothing of it inside: not even the ellipsis";
}

TEST_F(TextPainting, MiddleEllipsisKeepsHeadAndTailWithinTheWidth) {
  store::truncate_middle.set(true);
  const auto label = shape("a-long-file-name-report.pdf");
  const auto ell = shape("…");
  // Half the full width forces a cut but leaves room for letters on both sides of the ellipsis.
  const float max_width = text::text_width(label) / 2;
  draw_text_truncated(list, label, ell, white, 14, 0, max_width, 20);
  ASSERT_GE(list.glyphs.size(), 4u);
  // The tail ends with the text's own end ("pdf" stays visible) and head,
  // ellipsis and tail together stay within the width.
  const auto& last = list.glyphs.back();
  EXPECT_EQ(last.glyph_id, label.glyphs.back().glyph_id);
  // The right edge of the last letter; the 0.01 absorbs float rounding.
  EXPECT_LE(last.x + label.glyphs.back().advance, max_width + 0.01f);
  // Guards against dropping too much: the text must end less than 14 px before the limit.
  EXPECT_GT(last.x + label.glyphs.back().advance, max_width - 14);
}

TEST_F(TextPainting, TruncatedLabelUnderThePointerRecordsItsFullText) {
  const auto label = shape("abcdefghi");
  const auto ell = shape("…");
  // A reference to the shared state, so it shows what the draw calls below record.
  LabelHoverState& hover = label_hover_state();
  hover.pointer_inside = true;
  hover.pointer_x = 5;
  // The hover box reaches from 0.72 of the font size above the y of 20 to 0.28 below it, that is
  // from 9.92 to 23.92. The pointer is at 10.92 here, and at 24.92 in the last step, just outside.
  hover.pointer_y = 20 - 0.72f * 14 + 1;  // just inside the box's top
  draw_text_truncated(list, label, ell, white, 14, 0, 40, 20);
  EXPECT_FALSE(hover.record) << "tracking is off";
  set_label_hover_tracking(true);
  draw_text_truncated(list, label, ell, white, 14, 0, 40, 20);
  ASSERT_TRUE(hover.record);
  EXPECT_EQ(hover.record->text, "abcdefghi");
  EXPECT_EQ(hover.record->label_id, label_hover_id("abcdefghi"));
  EXPECT_EQ(hover.record->label_id >> 48, 0x7c1fu);
  // Without this the earlier record would still be there and the last check could not tell whether
  // the draw made a new one.
  hover.record.reset();
  hover.pointer_y = 20 + 0.28f * 14 + 1;  // below the box
  draw_text_truncated(list, label, ell, white, 14, 0, 40, 20);
  EXPECT_FALSE(hover.record);
}

TEST_F(TextPainting, CenteredAndInkCentredLabels) {
  const auto label = shape("ab");
  draw_text_centered(list, label, white, 14, 0, 100, 20);
  // Half of the width left over in 100 goes before the text.
  EXPECT_FLOAT_EQ(list.glyphs[0].x, (100 - text::text_width(label)) / 2 + label.glyphs[0].x);
  // Spaces have no ink to measure, so the centre falls back to half the text width and to a height
  // of 0.28 * 14 = 3.92.
  const auto blank = shape_ink_centered_label(fonts, "   ");
  EXPECT_FLOAT_EQ(blank.ink_center_x, text::text_width(blank.layout) / 2);
  EXPECT_FLOAT_EQ(blank.ink_center_height, 0.28f * 14);
  const auto x = shape_ink_centered_label(fonts, "x");
  EXPECT_GT(x.ink_center_height, 0);
  EXPECT_LT(x.ink_center_height, 14);
  EXPECT_EQ(x.font_size, 14);
}

}  // namespace
}  // namespace quorin::ui
