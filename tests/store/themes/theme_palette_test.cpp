/*
 * Checks the colours that derive_palette computes from a theme's tokens, first for the built-in
 * themes by entry number, then through the active palette as the theme and the custom tokens
 * change. The last test covers tag colours and the folder icon tint, which are looked up apart
 * from the palette. Expected values are written as 0xRRGGBB plus alpha and converted by argb.
 * Tests that switch themes change global settings and rely on the SettingsTest fixture.
 */
#include <gtest/gtest.h>

#include "store/settings_fixture.h"
#include "store/themes/custom_themes.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/tag_color.h"
#include "store/themes/theme_palette.h"

namespace quorin::store {
namespace {

using ThemePaletteTest = SettingsTest;

// Lets the tables use the usual RRGGBB notation although red is stored in the lowest byte:
// argb(0x112233, 0x55) is 0x55332211. The casts keep the low eight bits, so 0x112233 >> 8 = 0x1122
// becomes 0x22.
constexpr std::uint32_t argb(std::uint32_t rrggbb, std::uint8_t a = 0xFF) {
  return Color::from_bytes(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                           static_cast<std::uint8_t>(rrggbb), a)
      .rgba;
}

// One expected palette entry of one built-in theme. The entry is a plain index, so inserting or
// reordering palette entries shifts what the table checks.
struct Spot {
  PaletteKind kind;
  std::size_t entry;
  std::uint32_t rgba;
};

TEST_F(ThemePaletteTest, BuiltInPalettesFollowTheDerivationRules) {
  // Most rows come in pairs that differ by lightness. The accent 0x61afef of the dark theme
  // appears with alpha 0x55 in entry 1 and 0x38 in entry 35, while the light accent 0x3b7fd4 gets
  // 0x33 and 0x2A there.
  const Spot spots[] = {
      // Lightness picks the black or white tints and the accent alphas.
      {PaletteKind::dark, 0, argb(0xffffff, 0x09)},
      {PaletteKind::light, 0, argb(0x000000, 0x07)},
      {PaletteKind::dark, 1, argb(0x61afef, 0x55)},
      {PaletteKind::light, 1, argb(0x3b7fd4, 0x33)},
      {PaletteKind::dark2, 3, argb(0xbd93f9, 0x6A)},
      {PaletteKind::light2, 4, argb(0x3f8c86, 0x24)},
      {PaletteKind::gray, 8, argb(0xffffff, 0x08)},
      {PaletteKind::light2, 8, argb(0x000000, 0x10)},
      {PaletteKind::dark, 9, argb(0x6b7280, 0xA0)},
      {PaletteKind::gray, 10, argb(0xababab, 0xC0)},
      // On-accent text: the text token in light themes, white in dark ones.
      {PaletteKind::light, 21, argb(0x1b2027)},
      {PaletteKind::dark2, 27, argb(0xffffff)},
      {PaletteKind::light2, 24, argb(0x33302a, 0xD9)},
      {PaletteKind::dark, 24, argb(0xffffff, 0xD9)},
      {PaletteKind::light, 23, argb(0xffffff, 0xE6)},
      {PaletteKind::gray, 29, argb(0x262626)},
      {PaletteKind::light2, 28, argb(0xeae4d9)},
      {PaletteKind::dark, 32, argb(0xffffff)},
      {PaletteKind::dark2, 33, argb(0xffb86c)},
      {PaletteKind::light, 34, argb(0xc9372c)},
      {PaletteKind::dark, 35, argb(0x61afef, 0x38)},
      {PaletteKind::light, 35, argb(0x3b7fd4, 0x2A)},
      {PaletteKind::gray, 45, argb(0xa3a3a3, 0xCC)},
      {PaletteKind::light2, 56, argb(0x3f8c86, 0x80)},
      // The fixed colours at the end, including the one pair where 61 and 68
      // differ in dark themes.
      {PaletteKind::dark, 58, argb(0x7fb2e6)},
      {PaletteKind::light, 58, argb(0x2467b3)},
      {PaletteKind::dark2, 61, argb(0xc39ad6)},
      {PaletteKind::dark2, 68, argb(0xb394d8)},
      {PaletteKind::light2, 68, argb(0x8544ad)},
      {PaletteKind::gray, 70, argb(0xd96c6c)},
      {PaletteKind::light, 70, argb(0xb2332c)},
  };
  for (const Spot& spot : spots) {
    // Derived straight from the tokens, so the active theme plays no part in this test.
    const ThemePalette palette = derive_palette(builtin_theme_tokens(spot.kind));
    // An enum class has no stream output of its own, hence the cast in the message.
    EXPECT_EQ(palette[spot.entry].rgba, spot.rgba)
        << "kind " << static_cast<int>(spot.kind) << " entry " << spot.entry;
  }
}

TEST_F(ThemePaletteTest, ActivePaletteFollowsTheThemeAndCustomTokens) {
  // Checked before any set_theme call, so this is the theme the fixture starts with.
  EXPECT_EQ(theme_palette()[PaletteEntry::bg_content].rgba, argb(0x282c34));
  set_theme(PaletteKind::light2);
  EXPECT_TRUE(theme_palette().is_light);
  EXPECT_EQ(theme_palette()[PaletteEntry::accent].rgba, argb(0x3f8c86));

  set_theme(PaletteKind::custom);
  ThemeTokens tokens = custom_theme_tokens();
  tokens.accent = Color{argb(0x112233)};
  // Read after the switch to custom, so the increase below can only come from the new tokens.
  const auto generation = theme_generation();
  EXPECT_TRUE(set_custom_theme_tokens(tokens));
  EXPECT_GT(theme_generation(), generation);
  // Looks at a derived entry rather than the accent itself, which shows that the whole palette was
  // rebuilt from the new tokens.
  EXPECT_EQ(theme_palette()[PaletteEntry::accent_wash].rgba, argb(0x112233, 0x55));
  // Setting equal tokens again reports no change.
  EXPECT_FALSE(set_custom_theme_tokens(tokens));
}

TEST_F(ThemePaletteTest, TagColoursAndFolderTint) {
  // Tag files know the palette colours 0 to 6; index 9 lies above them and still yields an opaque
  // grey.
  EXPECT_EQ(tag_color_rgba({TagColor::Kind::palette, {9, 0, 0}})->rgba, argb(0x8b8d98));
  set_theme(PaletteKind::light);
  EXPECT_EQ(tag_color_rgba({TagColor::Kind::palette, {0, 0, 0}})->rgba, argb(0xc25e62));
  EXPECT_EQ(tag_color_rgba({TagColor::Kind::rgb, {1, 2, 3}})->rgba, argb(0x010203));
  // No colour gives an empty result, whatever its payload bytes hold.
  EXPECT_FALSE(tag_color_rgba({TagColor::Kind::none, {4, 5, 6}}));
  // For a palette colour only the first payload byte counts in a comparison; the other two are
  // unused.
  EXPECT_EQ((TagColor{TagColor::Kind::palette, {2, 7, 7}}), (TagColor{TagColor::Kind::palette, {2, 0, 0}}));

  // The light theme set above is still active for both tints. The tint is white until flat folder
  // icons are switched on.
  EXPECT_EQ(folder_icon_tint().rgba, argb(0xffffff));
  flat_folder_icons.set(true);
  EXPECT_EQ(folder_icon_tint().rgba, argb(0x4f8fdc));
}

}  // namespace
}  // namespace quorin::store
