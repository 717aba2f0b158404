/*
 * Checks which font each character ends up in when the main family does not serve it. Labels
 * mixing Latin, Chinese and emoji are shaped, then glyphs are looked up by their source byte and
 * the family of their face is compared. Two tests use the pinned families; the last lets
 * choose_default_families pick, so it can only ask for a non-empty family and no missing glyphs.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/pinned_fonts.h"
#include "text/face_table.h"
#include "text/shape_text.h"
#include "text/ui_fonts.h"

namespace quorin::text {
namespace {

using testing::family_of;
using testing::glyph_at;
using testing::pinned_fonts;

TEST(FontFallback, CjkAndEmojiComeFromThePinnedFamilies) {
  FontContext fonts = pinned_fonts();
  // "Hello " 0-5, 世 6-8, 界 9-11, space 12, 👋 13-16
  const TextLayout layout = shape_ui_label(fonts, "Hello \u4e16\u754c \U0001F44B");
  // One glyph per character, ten for seventeen bytes: six for "Hello ", two ideographs, a space
  // and the wave.
  ASSERT_EQ(layout.glyphs.size(), 10u);
  for (const PlacedGlyph& g : layout.glyphs) {
    EXPECT_NE(g.glyph_id, 0u) << "byte " << g.start;
  }
  EXPECT_EQ(family_of(fonts, *glyph_at(layout, 0)), "DejaVu Sans");
  EXPECT_EQ(family_of(fonts, *glyph_at(layout, 6)), "Noto Sans CJK SC");
  EXPECT_EQ(family_of(fonts, *glyph_at(layout, 12)), "Noto Sans CJK SC") << "a space stays with the text before it";
  const PlacedGlyph& wave = *glyph_at(layout, 13);
  EXPECT_EQ(family_of(fonts, wave), "Noto Color Emoji");
  const Face& emoji = fonts.faces().face(wave.face);
  EXPECT_TRUE(emoji.color);
  EXPECT_TRUE(emoji.fixed_size_only);
  // Advances of the bitmap-only face come out at the asked size, not its strike's.
  EXPECT_GT(wave.advance, 10.0f);
  EXPECT_LT(wave.advance, 25.0f);
}

TEST(FontFallback, EmojiPresentationPicksTheEmojiFamily) {
  FontContext fonts = pinned_fonts();
  // DejaVu Sans has a text heart; only the selected form goes to the emoji font.
  EXPECT_EQ(family_of(fonts, *glyph_at(shape_ui_label(fonts, "a\u2764b"), 1)), "DejaVu Sans");
  const TextLayout selected = shape_ui_label(fonts, "a\u2764\uFE0F" "b");
  EXPECT_EQ(family_of(fonts, *glyph_at(selected, 1)), "Noto Color Emoji");
  // The heart and its selector take three bytes each after "a", so "b" is byte 7 and must return
  // to the Latin font.
  EXPECT_EQ(family_of(fonts, *glyph_at(selected, 7)), "DejaVu Sans");
}

TEST(FontFallback, DefaultFamiliesCoverCjkAndEmoji) {
  store::reset_all_settings_for_tests();
  auto fonts = FontContext::create();
  ASSERT_TRUE(fonts) << fonts.error();
  choose_default_families(*fonts);
  EXPECT_FALSE(fonts->sans_family().empty());
  const TextLayout layout = shape_ui_label(*fonts, "\u4e16\u754c \u3053\u3093 \U0001F44B");
  for (const PlacedGlyph& g : layout.glyphs) {
    EXPECT_NE(g.glyph_id, 0u) << "byte " << g.start;
  }
}

}  // namespace
}  // namespace quorin::text
