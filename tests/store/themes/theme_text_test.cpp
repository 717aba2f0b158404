/*
 * Covers the text and number forms of colours and themes: hex parsing and writing, conversion to
 * and from hue, saturation and value, and the text by which a theme is exported and imported. An
 * import starts from a base theme and replaces only what the text validly sets, so the import
 * tests build their expected tokens from both sides.
 */
#include <gtest/gtest.h>

#include "store/themes/color_hsv.h"
#include "store/themes/color_text.h"
#include "store/themes/theme_exchange.h"
#include "store/themes/theme_tokens.h"

namespace quorin::store {
namespace {

TEST(ColorText, ParsesTheThreeLengthsAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> rgba;
  };
  // Three digits are doubled, so #abc is red aa, green bb, blue cc, stored as 0xFFCCBBAA with red
  // lowest. Eight digits end in alpha: 10203040 has alpha 0x40. The # may be missing, and blanks
  // before or after it are accepted.
  const Case cases[] = {
      {"#abc", 0xFFCCBBAAu},
      {"  #A0B1C2 ", 0xFFC2B1A0u},
      {"# 102030", 0xFF302010u},
      {"10203040", 0x40302010u},
      {"#abcde", std::nullopt},
      {"#12345g", std::nullopt},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#123456789", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Color> parsed = parse_hex_color(c.text);
    // Stops at a mismatch, so the comparison below never reads a missing expected value.
    ASSERT_EQ(parsed.has_value(), c.rgba.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->rgba, *c.rgba) << c.text;
    }
  }
}

TEST(ColorText, WritesAlphaOnlyWhenTranslucent) {
  EXPECT_EQ(color_hex(Color::from_bytes(0xAB, 0x0C, 0xFF, 0xFF)), "#ab0cff");
  EXPECT_EQ(color_hex(Color::from_bytes(1, 2, 3, 0x80)), "#01020380");
  const Color c = Color::from_bytes(0x12, 0x34, 0x56, 0x78);
  EXPECT_EQ(parse_hex_color(color_hex(c)), c);
}

TEST(ColorHsv, ConvertsAndClamps) {
  struct Case {
    float h, s, v;
    std::uint32_t rgba;
  };
  // Hue -60 is the same as 300. At hue 30 green is half of 255, and 127.5 becomes 128 or 0x80. At
  // 359.9 the blue share is about 0.4 of a step and rounds to 0, leaving plain red.
  const Case cases[] = {
      {-60, 1, 1, 0xFFFF00FFu},   // negative hue wraps to magenta
      {120, 2, 1, 0xFF00FF00u},   // saturation clamped
      {720, 1, 1, 0xFF0000FFu},   // whole turns
      {30, 1, 1, 0xFF0080FFu},    // 127.5 rounds away from zero
      {0, 0, 0.5f, 0xFF808080u},  // grey
      {300, 1, -1, 0xFF000000u},  // value clamped
      {359.9f, 1, 1, 0xFF0000FFu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hsv_to_rgb(c.h, c.s, c.v).rgba, c.rgba) << c.h << " " << c.s << " " << c.v;
  }
  const Hsv magenta = rgb_to_hsv(Color{0xFFFF00FFu});
  EXPECT_FLOAT_EQ(magenta.hue, 300);
  EXPECT_FLOAT_EQ(magenta.saturation, 1);
  EXPECT_FLOAT_EQ(magenta.value, 1);
  // Black has no hue, and its saturation would be zero divided by zero; both must come out as 0.
  const Hsv black = rgb_to_hsv(Color{0x00000000u});
  EXPECT_EQ(black.hue, 0);
  EXPECT_EQ(black.saturation, 0);
  // The colour in between has eight-bit channels, so the way back is allowed a small rounding
  // error.
  const Hsv back = rgb_to_hsv(hsv_to_rgb(200, 0.5f, 0.8f));
  EXPECT_NEAR(back.hue, 200, 1);
  EXPECT_NEAR(back.saturation, 0.5f, 0.01f);
}

TEST(ThemeExchange, RoundTripsAndImportsOverTheBase) {
  const ThemeTokens light = builtin_theme_tokens(PaletteKind::light2);
  const std::string text = theme_exchange_text(light);
  EXPECT_TRUE(text.starts_with("[quorin theme v1]\nbg_chrome = #eae4d9\nbg_content = #f8f4ec\n"));
  EXPECT_TRUE(text.ends_with("danger = #b3382f\nis_light = true\n"));

  const ThemeTokens dark = builtin_theme_tokens(PaletteKind::dark);
  const auto imported = import_theme_text(text, dark);
  // The result is dereferenced from here on, so a refused import must end the test.
  ASSERT_TRUE(imported);
  EXPECT_EQ(imported->tokens_set, 10u);
  // The four tokens the text does not carry stay those of the base.
  ThemeTokens expected = light;
  expected.bg_window = dark.bg_window;
  expected.selected = dark.selected;
  expected.selected_hi = dark.selected_hi;
  expected.text_dir = dark.text_dir;
  EXPECT_EQ(imported->tokens, expected);
}

TEST(ThemeExchange, ImportSkipsBadLinesAndRefusesTextsWithoutTokens) {
  const ThemeTokens base = builtin_theme_tokens(PaletteKind::gray);
  // Both accent lines spell the same colour and count as one token. The selected line is ignored,
  // though its colour is valid, because the exchange text does not carry that token.
  const auto one = import_theme_text(
      "\n  [quorin theme v1]  \naccent = #123\naccent=#112233\nselected = #ffffff\ntext = nope\nno equals\n"
      "is_light = maybe\n",
      base);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->tokens_set, 1u);
  EXPECT_EQ(one->tokens.accent.rgba, 0xFF332211u);
  ThemeTokens expected = base;
  expected.accent = one->tokens.accent;
  EXPECT_EQ(one->tokens, expected);

  // Each of these fails for one reason: is_light alone is not a colour token, the header must come
  // before any other content, and the padding makes the text too long.
  EXPECT_FALSE(import_theme_text("[quorin theme v1]\nis_light = true\n", base));
  EXPECT_FALSE(import_theme_text("accent = #123\n[quorin theme v1]\naccent = #123\n", base));
  EXPECT_FALSE(import_theme_text("[quorin theme v1]\naccent = #123\n" + std::string(65536, ' '), base));
}

}  // namespace
}  // namespace quorin::store
