#include "ui/kit/paint/text_painting.h"

#include <gtest/gtest.h>

#include "store/settings/settings_table.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/kit/paint/label_hover.h"

namespace quorin::ui {
namespace {

using text::testing::pinned_fonts;

class TextPainting : public ::testing::Test {
 protected:
  void SetUp() override { label_hover_state() = {}; }
  void TearDown() override {
    store::truncate_middle.set(false);
    label_hover_state() = {};
  }

  text::FontContext fonts = pinned_fonts();
  text::TextLayout shape(std::string_view s) { return text::shape_text(fonts, s, 4096, 14, 22); }
  gpu::DrawList list = gpu::new_draw_list({0, 0, 500, 500});
  const gpu::Color white{0xFFFFFFFFu};
};

TEST_F(TextPainting, WholeLabelFitsExactly) {
  const auto label = shape("abcdefghi");
  const auto ell = shape("…");
  draw_text_truncated(list, label, ell, white, 14, 10, text::text_width(label), 20);
  ASSERT_EQ(list.glyphs.size(), label.glyphs.size());
  EXPECT_FLOAT_EQ(list.glyphs[0].x, 10 + label.glyphs[0].x);
  EXPECT_FLOAT_EQ(list.glyphs[0].y, 20);
  EXPECT_EQ(list.glyphs[0].pixel_size, 14);
}

TEST_F(TextPainting, NoRoomForTheEllipsisDrawsNothing) {
  const auto label = shape("abcdefghi");
  const auto ell = shape("…");
  draw_text_truncated(list, label, ell, white, 14, 0, text::text_width(ell), 20);
  draw_text_truncated(list, label, ell, white, 14, 0, 0, 20);
  EXPECT_TRUE(list.glyphs.empty());
}

TEST_F(TextPainting, EndEllipsisKeepsTheGlyphsThatFit) {
  const auto label = shape("abcdefghi");
  const auto ell = shape("…");
  const float room = label.glyphs[4].x + label.glyphs[4].advance;  // five letters
  draw_text_truncated(list, label, ell, white, 14, 0, room + text::text_width(ell), 20);
  ASSERT_EQ(list.glyphs.size(), 6u);
  EXPECT_EQ(list.glyphs[4].glyph_id, label.glyphs[4].glyph_id);
  EXPECT_FLOAT_EQ(list.glyphs[5].x, room + ell.glyphs[0].x);  // the ellipsis right after the fifth
}

TEST_F(TextPainting, MiddleEllipsisKeepsHeadAndTailWithinTheWidth) {
  store::truncate_middle.set(true);
  const auto label = shape("a-long-file-name-report.pdf");
  const auto ell = shape("…");
  const float max_width = text::text_width(label) / 2;
  draw_text_truncated(list, label, ell, white, 14, 0, max_width, 20);
  ASSERT_GE(list.glyphs.size(), 4u);
  // The tail ends with the text's own end ("pdf" stays visible) and head,
  // ellipsis and tail together stay within the width.
  const auto& last = list.glyphs.back();
  EXPECT_EQ(last.glyph_id, label.glyphs.back().glyph_id);
  EXPECT_LE(last.x + label.glyphs.back().advance, max_width + 0.01f);
  EXPECT_GT(last.x + label.glyphs.back().advance, max_width - 14);
}

TEST_F(TextPainting, TruncatedLabelUnderThePointerRecordsItsFullText) {
  const auto label = shape("abcdefghi");
  const auto ell = shape("…");
  LabelHoverState& hover = label_hover_state();
  hover.pointer_inside = true;
  hover.pointer_x = 5;
  hover.pointer_y = 20 - 0.72f * 14 + 1;  // just inside the box's top
  draw_text_truncated(list, label, ell, white, 14, 0, 40, 20);
  EXPECT_FALSE(hover.record) << "tracking is off";
  set_label_hover_tracking(true);
  draw_text_truncated(list, label, ell, white, 14, 0, 40, 20);
  ASSERT_TRUE(hover.record);
  EXPECT_EQ(hover.record->text, "abcdefghi");
  EXPECT_EQ(hover.record->label_id, label_hover_id("abcdefghi"));
  EXPECT_EQ(hover.record->label_id >> 48, 0x7c1fu);
  hover.record.reset();
  hover.pointer_y = 20 + 0.28f * 14 + 1;  // below the box
  draw_text_truncated(list, label, ell, white, 14, 0, 40, 20);
  EXPECT_FALSE(hover.record);
}

TEST_F(TextPainting, CenteredAndInkCentredLabels) {
  const auto label = shape("ab");
  draw_text_centered(list, label, white, 14, 0, 100, 20);
  EXPECT_FLOAT_EQ(list.glyphs[0].x, (100 - text::text_width(label)) / 2 + label.glyphs[0].x);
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
