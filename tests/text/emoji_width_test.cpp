/*
 * Checks that a color bitmap emoji advances the line by the width its picture is drawn at, and
 * that spaces next to emoji keep a plain space's width. Expected widths come from FreeType's
 * strike metrics or from shaping the pieces on their own, and are compared with glyphs found by
 * byte offset in the shaped line.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/face_table.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"

namespace quorin::text {
namespace {

using testing::family_of;
using testing::glyph_at;
using testing::pinned_fonts;

// The width the renderer draws a bitmap emoji at: its strike's bitmap scaled
// from the strike's size to `size`.
float drawn_width(const Face& face, std::uint32_t glyph_id, float size) {
  FT_Face ft = face.ft.get();
  EXPECT_GT(ft->num_fixed_sizes, 0);
  EXPECT_EQ(FT_Select_Size(ft, 0), 0);
  EXPECT_EQ(FT_Load_Glyph(ft, glyph_id, FT_LOAD_COLOR), 0);
  // FreeType gives y_ppem and the glyph metrics in 26.6 fixed point, so both are divided by 64. A
  // bitmap 128 pixels wide from a strike of 100 pixels per em would come out at 128 * 14 / 100 =
  // 17.92 at size 14.
  const float strike = static_cast<float>(ft->available_sizes[0].y_ppem) / 64.0f;
  return static_cast<float>(ft->glyph->metrics.width) / 64.0f * size / strike;
}

float width_of(FontContext& fonts, std::string_view text, float size) {
  return text_width(shape_text(fonts, text, LABEL_WIDTH_LIMIT, size, size + 8));
}

TEST(EmojiWidth, AnEmojiIsAsWideAsItsPictureAndTheSpaceAfterItIsAPlainSpace) {
  FontContext fonts = pinned_fonts();
  for (const float size : {12.0f, 14.0f, 20.0f}) {
    // "emoji " 0-5, 🎉 6-9, " party.txt" 10-19
    const TextLayout layout = shape_text(fonts, "emoji \U0001F389 party.txt", LABEL_WIDTH_LIMIT, size, size + 8);
    const PlacedGlyph* party = glyph_at(layout, 6);
    ASSERT_NE(party, nullptr);
    ASSERT_EQ(family_of(fonts, *party), "Noto Color Emoji");
    EXPECT_NEAR(party->advance, drawn_width(fonts.faces().face(party->face), party->glyph_id, size), 0.5f)
        << "size " << size;
    EXPECT_NEAR(party->advance / size, 1.0f, 0.3f) << "size " << size;

    const PlacedGlyph* space_after = glyph_at(layout, 10);
    ASSERT_NE(space_after, nullptr);
    EXPECT_EQ(family_of(fonts, *space_after), "DejaVu Sans") << "the emoji font's space is as wide as an emoji";
    const float space = glyph_at(shape_text(fonts, "a b", LABEL_WIDTH_LIMIT, size, size + 8), 1)->advance;
    EXPECT_FLOAT_EQ(space_after->advance, space);
    // The line must equal the sum of its parts, so the emoji adds nothing beyond its own advance
    // to the two words and the two plain spaces.
    const float expected =
        width_of(fonts, "emoji", size) + space + party->advance + space + width_of(fonts, "party.txt", size);
    EXPECT_NEAR(text_width(layout), expected, 0.01f) << "size " << size;
  }
}

TEST(EmojiWidth, SpacesBetweenEmojiAndAfterCjkKeepTheirOwnWidths) {
  FontContext fonts = pinned_fonts();
  // 🎉 0-3, space 4, 🎉 5-8; 世 9-11, space 12, x 13
  const TextLayout layout = shape_ui_label(fonts, "\U0001F389 \U0001F389\u4e16 x");
  const float space = glyph_at(shape_ui_label(fonts, "a b"), 1)->advance;
  EXPECT_FLOAT_EQ(glyph_at(layout, 4)->advance, space);
  EXPECT_EQ(family_of(fonts, *glyph_at(layout, 5)), "Noto Color Emoji");
  EXPECT_EQ(family_of(fonts, *glyph_at(layout, 12)), "Noto Sans CJK SC") << "a space stays with text before it";
}

}  // namespace
}  // namespace quorin::text
