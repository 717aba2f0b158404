#include "ui/kit/fields/text_field_paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gpu/draw_list.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/kit/paint/label_hover.h"

namespace quorin::ui {
namespace {

constexpr gpu::Color kText = gpu::Color::from_bytes(10, 20, 30, 255);
constexpr gpu::Color kPlaceholder = gpu::Color::from_bytes(40, 50, 60, 255);
constexpr gpu::Color kSelection = gpu::Color::from_bytes(70, 80, 90, 255);
constexpr float kX = 50;
constexpr float kCentre = 100;

class TextFieldPaintTest : public ::testing::Test {
 protected:
  gpu::DrawList paint(const text::TextField& field, float width, bool focused) {
    gpu::DrawList list = gpu::new_draw_list(gpu::ClipRect{0, 0, 1000, 1000});
    draw_text_field(list, field,
                    TextFieldPaint{.text_color = kText,
                                   .placeholder_color = kPlaceholder,
                                   .selection_color = kSelection,
                                   .x = kX,
                                   .centre_y = kCentre,
                                   .width = width,
                                   .opacity = 1,
                                   .placeholder = &placeholder,
                                   .ellipsis = &ellipsis,
                                   .glyph_size = 14,
                                   .focused = focused});
    return list;
  }
  // The caret is the only 1.5-px-wide rectangle.
  static const gpu::RectInstance* caret(const gpu::DrawList& list) {
    for (const auto& r : list.rects) {
      if (r.width == 1.5F) return &r;
    }
    return nullptr;
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  text::TextLayout placeholder = text::shape_ui_label(fonts, "Search");
  text::TextLayout ellipsis = text::shape_ui_label(fonts, "\xe2\x80\xa6");
};

// Moving right through a text three times the field's width: the view
// scrolls once the caret would pass 98 px and keeps it 2 px inside the
// right edge; Home scrolls back to the start.
TEST_F(TextFieldPaintTest, TheCaretStaysTwoPixelsInsideASingleLineField) {
  text::TextField f = text::new_text_field(fonts);
  text::insert_text(f, std::string(40, 'm'), fonts);
  ASSERT_GT(text::text_width(f.layout), 300.0F);
  text::move_caret(f, text::CaretMove::home, false);
  bool scrolled = false;
  for (std::size_t i = 0; i < 40; ++i) {
    text::move_caret(f, text::CaretMove::right, false);
    const gpu::DrawList list = paint(f, 100, true);
    const float c = text::caret_x(f);
    ASSERT_NE(caret(list), nullptr);
    if (c <= 98.0F) {
      EXPECT_EQ(f.scroll_x, 0.0F) << i;
    } else {
      scrolled = true;
      // Whole pixels, but at the end of the text the caret sits at 98 px.
      EXPECT_NEAR(f.scroll_x, c - 98.0F, 0.5F) << i;
      EXPECT_NEAR(caret(list)->x, kX + 98.0F, 0.5F) << i;
    }
  }
  EXPECT_TRUE(scrolled);
  text::move_caret(f, text::CaretMove::home, false);
  const gpu::DrawList home = paint(f, 100, true);
  EXPECT_EQ(f.scroll_x, 0.0F);
  EXPECT_EQ(caret(home)->x, kX);
}

// Ten wrapped lines, four shown: with the caret on the ninth line the field
// shows lines six to nine.
TEST_F(TextFieldPaintTest, AWrappedFieldShowsTheCaretsLine) {
  text::TextField f = text::new_text_field(fonts);
  f.wrap = text::FieldWrap::wrapped;
  f.rows = 4;
  f.wrap_width = 60;
  text::insert_text(f, "wwww wwww wwww wwww wwww wwww wwww wwww wwww wwww", fonts);
  ASSERT_EQ(text::line_count(f.layout), 10u);
  f.caret = f.anchor = 40;  // the start of the ninth word
  text::relayout_text_field(f, fonts);
  ASSERT_EQ(text::line_and_x_of_index(f.layout, 40).first, 8u);
  const gpu::DrawList list = paint(f, 60, true);
  EXPECT_EQ(f.first_line, 5u);
  const float pitch = text::line_pitch(f);
  EXPECT_EQ(f.text_top, kCentre - 1.5F * pitch);
  ASSERT_NE(caret(list), nullptr);
  // The caret's line is the fourth shown.
  EXPECT_NEAR(caret(list)->y + caret(list)->height / 2, f.text_top + 3 * pitch, 0.01F);

  const gpu::DrawList unfocused = paint(f, 60, false);
  EXPECT_EQ(f.first_line, 0u);
  EXPECT_EQ(caret(unfocused), nullptr);
}

TEST_F(TextFieldPaintTest, APreeditIsUnderlinedAtTheCaretAndHidesTheSelection) {
  text::TextField f = text::new_text_field(fonts);
  text::insert_text(f, "abcd", fonts);
  f.anchor = 1;
  f.caret = 3;
  const gpu::DrawList selected = paint(f, 200, true);
  EXPECT_EQ(selected.rects.front().r, gpu::unpack_rgba(kSelection)[0]);

  text::move_caret(f, text::CaretMove::left, false);  // collapses to 1
  text::set_preedit(f, "xy", fonts);
  const gpu::DrawList composing = paint(f, 200, true);
  ASSERT_EQ(composing.rects.size(), 2u);  // the underline and the caret, no selection
  const gpu::RectInstance& underline = composing.rects[0];
  EXPECT_EQ(underline.y, kCentre + 9);
  EXPECT_EQ(underline.height, 1.5F);
  EXPECT_NEAR(underline.x, kX + text::x_of_index(f.layout, 1), 0.01F);
  EXPECT_NEAR(underline.width, text::x_of_index(f.layout, 3) - text::x_of_index(f.layout, 1), 0.01F);
  EXPECT_NEAR(caret(composing)->x, kX + text::x_of_index(f.layout, 3), 0.01F);
}

TEST_F(TextFieldPaintTest, AnEmptyFieldShowsItsPlaceholderFainterAndTheCaretAtItsStart) {
  const text::TextField f = text::new_text_field(fonts);
  const gpu::DrawList focused = paint(f, 200, true);
  ASSERT_EQ(focused.glyphs.size(), placeholder.glyphs.size());
  EXPECT_EQ(focused.glyphs.front().a, gpu::unpack_rgba(gpu::scale_alpha(kPlaceholder, 0.9F))[3]);
  ASSERT_NE(caret(focused), nullptr);
  EXPECT_EQ(caret(focused)->x, kX);
  EXPECT_EQ(caret(paint(f, 200, false)), nullptr);
}

// A cut label under the pointer leaves its text for the tooltip; a
// password leaves nothing.
TEST_F(TextFieldPaintTest, ASecretFieldLeavesNoTooltipRecord) {
  LabelHoverState& hover = label_hover_state();
  for (const bool secret : {false, true}) {
    text::TextField f = secret ? text::new_secret_text_field(fonts) : text::new_text_field(fonts);
    text::insert_text(f, "correct horse battery staple", fonts);
    hover = LabelHoverState{
        .tracking = true, .pointer_inside = true, .pointer_x = kX + 5, .pointer_y = kCentre, .record = std::nullopt};
    paint(f, 40, false);
    EXPECT_EQ(hover.record.has_value(), !secret) << secret;
    EXPECT_TRUE(hover.tracking);
  }
  hover = LabelHoverState{};
}

}  // namespace
}  // namespace quorin::ui
