/*
 * Exercises the library of custom themes together with the settings around it. A library entry is
 * copied into the working tokens on activation, the palette is derived from those, and edits reach
 * the entry only through an explicit save. Further tests let the reported system appearance choose
 * the theme, and send the library through the config text and back. The state is global to the
 * settings, so the tests run on the SettingsTest fixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "i18n/text_accessors.h"
#include "store/settings_fixture.h"
#include "store/config/config_ini.h"
#include "store/themes/custom_themes.h"
#include "store/settings/settings_signals.h"
#include "store/themes/theme_palette.h"

namespace quorin::store {
namespace {

using CustomThemes = SettingsTest;

// Dark theme tokens with only the accent replaced, so entries can be told apart by one colour. Red
// is the lowest byte of the value and alpha the highest: 0xFF0000FF is opaque red.
ThemeTokens with_accent(std::uint32_t rgba) {
  ThemeTokens tokens = builtin_theme_tokens(PaletteKind::dark);
  tokens.accent = Color{rgba};
  return tokens;
}

TEST_F(CustomThemes, LibraryHoldsThirtyTwoEntriesAndRenamesOnOneLine) {
  for (std::size_t i = 0; i < kMaxCustomThemes; ++i) {
    EXPECT_EQ(add_custom_theme("t", with_accent(0xFF000000u + i)), i);
  }
  // A refused add must leave the generation alone, since nothing changed that a palette could
  // show.
  const auto generation = theme_generation();
  EXPECT_FALSE(add_custom_theme("full", with_accent(0xFF000000u)));
  EXPECT_EQ(custom_theme_count(), kMaxCustomThemes);
  EXPECT_EQ(theme_generation(), generation);

  // Each line break becomes one blank, which keeps the name on a single config line. Renaming to
  // the name it already has then counts as no change, and index 40 lies beyond the library.
  EXPECT_TRUE(rename_custom_theme(3, "a\nb\rc"));
  EXPECT_EQ(custom_theme_name(3), "a b c");
  EXPECT_FALSE(rename_custom_theme(3, "a b c"));
  EXPECT_FALSE(rename_custom_theme(40, "x"));
  EXPECT_FALSE(custom_theme_name(40));
}

TEST_F(CustomThemes, ActivationCopiesTokensAndSavingWritesThemBack) {
  add_custom_theme("one", with_accent(0xFF0000FFu));
  add_custom_theme("two", with_accent(0xFF00FF00u));
  set_theme(PaletteKind::custom);
  EXPECT_TRUE(activate_custom_theme(1));
  EXPECT_EQ(theme_custom_active(), 1u);
  EXPECT_EQ(theme_palette()[PaletteEntry::accent].rgba, 0xFF00FF00u);
  // False both for the entry that is already active and for index 2, which is past the two
  // entries.
  EXPECT_FALSE(activate_custom_theme(1));
  EXPECT_FALSE(activate_custom_theme(2));

  // Changes the working tokens only; entry 1 keeps its green accent until the save.
  set_custom_theme_tokens(with_accent(0xFFFF0000u));
  EXPECT_TRUE(save_custom_tokens_to_active_entry());
  // Going to entry 0 and back reloads the tokens from the library. Without the detour the last
  // check would read the edited working tokens and prove nothing about the save.
  EXPECT_TRUE(activate_custom_theme(0));
  EXPECT_TRUE(activate_custom_theme(1));
  EXPECT_EQ(custom_theme_tokens().accent.rgba, 0xFFFF0000u);
}

TEST_F(CustomThemes, ChoosingCustomWithAnEmptyLibraryCreatesTheFirstEntry) {
  apply_config_file(parse_config("theme = custom\n"));
  EXPECT_EQ(active_palette_kind(), PaletteKind::custom);
  ASSERT_EQ(custom_theme_count(), 1u);
  // Taken from the translation so the test holds in any UI language. Default names count from one:
  // index 0 gives " 1", index 4 gives " 5".
  const std::string custom(i18n::tr_theme_custom());
  EXPECT_EQ(custom_theme_name(0), custom + " 1");
  EXPECT_EQ(custom_theme_default_name(4), custom + " 5");
  EXPECT_EQ(theme_custom_active(), 0u);
}

TEST_F(CustomThemes, FollowingTheSystemPicksTheSideTheme) {
  // The result tells whether the theme changed, so it is false before any appearance is reported
  // and again below when the right theme is already active.
  EXPECT_FALSE(follow_system_appearance());  // nothing reported
  set_system_appearance(SystemAppearance::light);
  EXPECT_TRUE(follow_system_appearance());
  EXPECT_EQ(active_palette_kind(), PaletteKind::light);

  // A custom dark side with an empty library falls back to dark.
  set_side_theme(AppearanceSide::dark, PaletteKind::custom);
  set_system_appearance(SystemAppearance::dark);
  EXPECT_TRUE(follow_system_appearance());
  EXPECT_EQ(active_palette_kind(), PaletteKind::dark);

  add_custom_theme("a", with_accent(0xFF0000FFu));
  add_custom_theme("b", with_accent(0xFF00FF00u));
  // Index 1 picks the second entry, whose green accent must then show in the palette.
  EXPECT_TRUE(set_side_custom(AppearanceSide::dark, 1));
  EXPECT_TRUE(follow_system_appearance());
  EXPECT_EQ(active_palette_kind(), PaletteKind::custom);
  EXPECT_EQ(theme_palette()[PaletteEntry::accent].rgba, 0xFF00FF00u);
  EXPECT_FALSE(follow_system_appearance());

  // With following off, the newly reported light appearance is ignored and the custom theme stays.
  theme_follow_system.set(false);
  set_system_appearance(SystemAppearance::light);
  EXPECT_FALSE(follow_system_appearance());
  EXPECT_EQ(active_palette_kind(), PaletteKind::custom);
}

TEST_F(CustomThemes, ConfigLinesRoundTripTheLibrary) {
  ThemeTokens light = builtin_theme_tokens(PaletteKind::light);
  // Translucent on purpose: red 0x33, green 0x22, blue 0x11 and alpha 0x80 are written as
  // #33221180, alpha last.
  light.accent = Color{0x80112233u};
  add_custom_theme("Mine", light);
  add_custom_theme("", with_accent(0xFF445566u));
  set_theme(PaletteKind::custom);
  activate_custom_theme(1);
  theme_follow_system.set(false);
  const std::string text = format_config();
  // Entry 0 writes its tokens under keys without a number and only its name with one; entry 1
  // numbers its token keys too.
  EXPECT_NE(text.find("\ncustom_theme.0.name = Mine\ncustom_theme.bg_chrome = #e9ecf0\n"), std::string::npos);
  EXPECT_NE(text.find("\ncustom_theme.accent = #33221180\n"), std::string::npos);
  EXPECT_NE(text.find("\ncustom_theme.is_light = true\ncustom_theme.1.name = \ncustom_theme.1.bg_chrome"),
            std::string::npos);
  EXPECT_EQ(text.find("custom_theme.bg_window"), std::string::npos);

  // Clears the library first, so everything checked below comes from the text.
  reset_all_settings_for_tests();
  apply_config_file(parse_config(text));
  ASSERT_EQ(custom_theme_count(), 2u);
  EXPECT_EQ(custom_theme_name(0), "Mine");
  EXPECT_EQ(custom_theme_name(1), std::string(i18n::tr_theme_custom()) + " 2");  // an empty name keeps the default
  // The four tokens that are not stored come back as those of the dark theme.
  ThemeTokens stored = light;
  const ThemeTokens& dark = builtin_theme_tokens(PaletteKind::dark);
  stored.bg_window = dark.bg_window;
  stored.selected = dark.selected;
  stored.selected_hi = dark.selected_hi;
  stored.text_dir = dark.text_dir;
  EXPECT_EQ(custom_theme_library()[0].tokens, stored);
  EXPECT_EQ(theme_custom_active(), 1u);
  EXPECT_EQ(theme_palette()[PaletteEntry::accent].rgba, 0xFF445566u);
}

TEST_F(CustomThemes, ReaderBuildsThemesUpToTheHighestNumber) {
  apply_config_file(parse_config(
      "custom_theme.accent = #010203\n"
      "custom_theme.0.accent = #040506\n"      // a numbered line wins over a legacy one
      "custom_theme.2.is_light = yes-ish\n"    // unparsable: ignored
      "custom_theme.2.text_dir = #abc\n"
      "custom_theme.32.accent = #ffffff\n"     // beyond the library
      "custom_theme.1.bogus = #ffffff\n"
      "custom_theme_active_weird = 1\n"
      "theme_custom_active = 9\n"));
  // The highest accepted number is 2, which gives three entries. Nothing valid was read for entry
  // 1, so it fills the gap with the dark tokens.
  ASSERT_EQ(custom_theme_count(), 3u);
  const std::vector<CustomTheme> lib = custom_theme_library();
  EXPECT_EQ(lib[0].tokens.accent.rgba, 0xFF060504u);
  EXPECT_EQ(lib[1].tokens, builtin_theme_tokens(PaletteKind::dark));
  // Three digits are doubled, #abc to #aabbcc. The reader accepts text_dir although the writer
  // leaves it out.
  EXPECT_EQ(lib[2].tokens.text_dir.rgba, 0xFFCCBBAAu);
  EXPECT_FALSE(lib[2].tokens.is_light);
  EXPECT_EQ(theme_custom_active(), 2u);  // clamped to the library
  // The clamped entry is also loaded into the working tokens, without a theme line in the file.
  EXPECT_EQ(custom_theme_tokens(), lib[2].tokens);
}

}  // namespace
}  // namespace quorin::store
