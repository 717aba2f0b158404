/*
 * Drives settings through the full cycle: format_config turns the live settings into text,
 * parse_config turns text into a ConfigFile, and apply_config_file puts that record back into the
 * live settings. The settings are global state, so reload resets them first, and whatever a test
 * then reads is either a default or came from the text. Some tests start from live settings and
 * compare the text before and after a reload. Others start from handwritten text and check limits,
 * precedence between related keys, conversion of older forms and the dirty flag that asks for a
 * rewrite.
 */
#include <string>

#include <gtest/gtest.h>

#include "store/settings_fixture.h"
#include "store/activity/activity_retain.h"
#include "store/config/config_ini.h"
#include "store/settings/language_choice.h"
#include "store/settings/look_settings.h"
#include "store/config/path_lists.h"
#include "store/settings/settings_signals.h"
#include "store/settings/sidebar_settings.h"
#include "store/settings/text_settings.h"

namespace quorin::store {
namespace {

using ConfigRoundTrip = SettingsTest;

// Matches whole lines by requiring a newline on both sides, so the very first line of the text can
// never match. The argument may itself hold newlines, which checks that several lines stand next
// to each other in order.
bool has_line(const std::string& text, const std::string& line) {
  return text.find("\n" + line + "\n") != std::string::npos;
}

// The leading newline and the trailing " = " keep "theme" from matching theme_light or
// theme_follow_system.
bool has_key(const std::string& text, const std::string& key) {
  return text.find("\n" + key + " = ") != std::string::npos;
}

void reload(const std::string& text) {
  reset_all_settings_for_tests();
  apply_config_file(parse_config(text));
}

TEST_F(ConfigRoundTrip, DefaultFileStartsWithTheHeaderAndOmitsDefaultOnlyKeys) {
  const std::string text = format_config();
  EXPECT_TRUE(text.starts_with("# quorin 配置（自动生成）。可手动编辑；无法识别的行会被忽略。\nschema = 1\n"));
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_TRUE(text.ends_with("\n"));
  // Keys in this list are written even at their defaults. The two that end in "= " have empty
  // values, and the blank after the equals sign is part of the expected line.
  for (const char* line : {"hide_patterns = ", "visibility_mode = 0", "show_hidden = false", "activity_retain = 2",
                           "new_tab_custom_dir = ", "drag_action_plain = confirm", "drag_action_ctrl = copy",
                           "telemetry = basic", "tab_width_mode = 1"}) {
    EXPECT_TRUE(has_line(text, line)) << line;
  }
  // These keys appear only once they hold something other than the default, so a fresh file must
  // not mention them.
  for (const char* key : {"theme", "theme_follow_system", "language", "ui_scale", "font_size", "spacing",
                          "animations", "font_weight", "sidebar_width", "sidebar_hidden", "sidebar_shown",
                          "bookmark_last_folder", "last_update_check", "font_hinting", "telemetry_id",
                          "update_endpoint", "telemetry_endpoint", "plugin_catalog_endpoint", "product_website"}) {
    EXPECT_FALSE(has_key(text, key)) << key;
  }
}

TEST_F(ConfigRoundTrip, EverySettingTheWriterWritesComesBack) {
  zebra_stripes.set(true);
  calc_folder_size.set(false);
  tab_overflow.set(false);
  age_map.set(true);
  preview_volume.set(37);
  frame_rate_mode.set(4);
  frame_rate_custom.set(144);
  sidebar_width.set(212.5f);
  // 0.1 has no exact binary form, so it comes back equal only if the writer emits enough digits.
  picker_rail_w.set(0.1f);
  last_update_check.set(1700000000);
  visibility_mode.set(1);
  view_ownership.set(3);
  drag_action_plain.set(1);
  set_activity_retain(1);
  sidebar_hidden.set(0x11);  // recents and tags hidden, open tabs shown
  sidebar_collapsed.set(0x06);
  set_sidebar_order({5, 0, 2});
  font_size.set(16.0f);
  // Spacing is stored as a whole percentage, so 1.05 travels as 105; a fraction of a percent would
  // not survive the file.
  set_spacing(1.05f);
  set_roundness(0.46f);
  set_text_gamma(1.2f);
  set_font_weight(700);
  set_font_family("DejaVu Sans");
  font_hinting.set(2);
  animations.set(false);
  lcd_text.set(true);
  set_new_tab_custom_dir("/home/u/start");
  set_gpu_adapter("llvmpipe (LLVM 15.0.6, 256 bits)");
  set_telemetry_id("abc");
  set_update_endpoint("https://updates.example");
  set_telemetry_endpoint("https://stats.example");
  set_plugin_catalog_endpoint("https://plugins.example/list.json");
  set_product_website("https://www.example/quorin");
  telemetry.set(false);
  set_theme(PaletteKind::gray);
  theme_follow_system.set(false);
  set_side_theme(AppearanceSide::dark, PaletteKind::dark2);
  set_chosen_language_tag("ja");
  set_current_display(DisplayKey::of(2560, 1440, 200));
  set_display_scales({{.width = 2560, .height = 1440, .percent = 200, .scale = 1.75f},
                      {.width = 1920, .height = 1080, .percent = 100, .scale = 1.25f}});
  set_hide_system_noise(false);
  HideRule plain;
  plain.pattern = "*.tmp";
  HideRule re;
  re.regex = true;
  re.show = true;
  // The bar in this pattern is also the field separator of hide_rule lines, so the round trip
  // depends on its being escaped.
  re.pattern = "^keep|me$";
  re.scope = 2;
  re.folder = "/data";
  set_hide_rules({plain, re});
  set_hidden_storage({"/media/usb"});
  set_network_places({"smb://nas/share", "/net/b"});
  // Marks the tab width as already converted. A file with tab_width_mode = 0 and no such mark is
  // changed on load and leaves the settings dirty.
  tab_width_migrated.set(true);

  const std::string first = format_config();
  reload(first);
  set_current_display(DisplayKey::of(2560, 1440, 200));  // the window reports its display again
  // Comparing whole texts also covers settings that have no check of their own below: a written
  // value lost on load would fall back to its default and change the second text.
  EXPECT_EQ(format_config(), first);
  // Loading a file in the current format must not ask for another save.
  EXPECT_FALSE(settings_dirty());

  EXPECT_TRUE(zebra_stripes());
  EXPECT_FALSE(calc_folder_size());
  EXPECT_EQ(frame_rate_custom(), 144u);
  EXPECT_FLOAT_EQ(sidebar_width(), 212.5f);
  EXPECT_EQ(picker_rail_w(), 0.1f);
  EXPECT_EQ(sidebar_hidden(), 0x11u);
  EXPECT_EQ(sidebar_section_order(), (std::vector<std::uint8_t>{5, 0, 2}));
  EXPECT_EQ(spacing(), 1.05f);
  EXPECT_EQ(font_weight(), 700);
  EXPECT_EQ(font_family(), "DejaVu Sans");
  EXPECT_EQ(active_palette_kind(), PaletteKind::gray);
  EXPECT_FALSE(theme_follow_system());
  EXPECT_EQ(side_theme_kind(AppearanceSide::dark), PaletteKind::dark2);
  EXPECT_EQ(chosen_language_tag(), "ja");
  EXPECT_EQ(display_scales().size(), 2u);
  // The rules were set as plain, then regex, but they use different keys: the plain one goes into
  // hide_patterns and the other into a hide_rule line. Loading puts the hide_rule entries first,
  // so the order swaps while the text stays the same.
  ASSERT_EQ(hide_rules().size(), 2u);
  EXPECT_EQ(hide_rules()[0].pattern, "^keep|me$");  // plain rules come after the others
  EXPECT_EQ(hide_rules()[1].pattern, "*.tmp");
  EXPECT_FALSE(hide_system_noise());
  EXPECT_EQ(network_places().size(), 2u);
  EXPECT_FALSE(telemetry());
  EXPECT_EQ(update_endpoint(), "https://updates.example");
  EXPECT_EQ(telemetry_endpoint(), "https://stats.example");
  EXPECT_EQ(plugin_catalog_endpoint(), "https://plugins.example/list.json");
  EXPECT_EQ(product_website(), "https://www.example/quorin");
}

TEST_F(ConfigRoundTrip, ThemeLinesDependOnFollowingTheSystem) {
  std::string text = format_config();  // following, default sides
  EXPECT_FALSE(has_key(text, "theme"));
  EXPECT_FALSE(has_key(text, "theme_follow_system"));

  theme_follow_system.set(false);
  text = format_config();
  // A theme line by itself means that the system is not followed, so theme_follow_system is left
  // out here and the reload below still turns following off.
  EXPECT_TRUE(has_line(text, "theme = dark"));
  EXPECT_FALSE(has_key(text, "theme_follow_system"));
  reload(text);
  EXPECT_FALSE(theme_follow_system());

  reload("theme = dark\n");
  EXPECT_FALSE(theme_follow_system());
  reload("zebra_stripes = true\n");
  EXPECT_TRUE(theme_follow_system());

  // Without a custom theme library a custom side theme is ignored.
  reload("theme_light = custom\ntheme_dark = gray\n");
  EXPECT_EQ(side_theme_kind(AppearanceSide::light), PaletteKind::light);
  EXPECT_EQ(side_theme_kind(AppearanceSide::dark), PaletteKind::gray);
  text = format_config();
  // Once one side differs from its default, the follow flag and both sides are written together,
  // including the light side that fell back to its default.
  EXPECT_TRUE(has_line(text, "theme_follow_system = true\ntheme_light = light\ntheme_dark = gray"));
}

TEST_F(ConfigRoundTrip, LoadingAppliesTheRulesOfEachKey) {
  reload(
      "frame_rate_custom = 5\n"
      "preview_text_custom_mb = 9999\n"
      "visibility_mode = 7\nshow_hidden = true\n"
      "sidebar_width = -3\n"
      "font_size = 9\n"
      "spacing = 153\n"
      "openwith_max_assoc = 4\n"
      "activity_retain = 9\n"
      "age_map = 5\n"
      "quick_look_space = true\nseer_space = true\n"
      "remember_folder_views = true\n");
  // Numbers outside a key's range are pulled to a limit instead of being ignored: 5 becomes 10
  // here, 9999 becomes 512 and a width of -3 becomes 0.
  EXPECT_EQ(frame_rate_custom(), 10u);
  EXPECT_EQ(preview_text_custom_mb(), 512);
  EXPECT_EQ(visibility_mode(), 0);  // visibility_mode wins over show_hidden
  EXPECT_EQ(sidebar_width(), 0.0f);
  EXPECT_EQ(font_size(), 10.0f);
  EXPECT_EQ(spacing(), 1.5f);
  EXPECT_EQ(openwith_max_assoc(), 5);
  EXPECT_EQ(activity_capacity(), 1000u);
  EXPECT_TRUE(age_map());
  // Both keys were true in the text; with seer_space on, quick_look_space ends up off.
  EXPECT_FALSE(quick_look_space());
  // The older remember_folder_views = true is translated to view_ownership 3.
  EXPECT_EQ(view_ownership(), 3);

  reload("show_hidden = true\nview_scope = 9\n");
  // Without a visibility_mode line, show_hidden decides, and true becomes mode 1.
  EXPECT_EQ(visibility_mode(), 1);
  EXPECT_EQ(view_ownership(), 2);

  reload("sidebar_shown = open_tabs\n");
  EXPECT_EQ(sidebar_hidden(), 0u);
  reload("sidebar_hidden = tags\n");
  // The mask is 0x10 for tags plus 0x40 for open_tabs, which stays hidden unless sidebar_shown
  // names it, as in the load before.
  EXPECT_EQ(sidebar_hidden(), 0x50u);
}

TEST_F(ConfigRoundTrip, HidePatternsReplaceThePlainRules) {
  // The regex rule survives because hide_patterns replaces only the plain ones. Its two patterns
  // are added after it, giving three rules, and writing sends each group back to its own key.
  reload("hide_rule = re-hide|~$|\nhide_patterns = *.bak;*.tmp\n");
  const auto rules = hide_rules();
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_TRUE(rules[0].regex);
  EXPECT_EQ(rules[1].pattern, "*.bak");
  EXPECT_EQ(rules[2].pattern, "*.tmp");
  const std::string text = format_config();
  EXPECT_TRUE(has_line(text, "hide_patterns = *.bak;*.tmp"));
  EXPECT_TRUE(has_line(text, "hide_rule = re-hide|~$|"));
}

TEST_F(ConfigRoundTrip, OlderFormsAreConvertedAndMarkedForRewriting) {
  set_current_display(DisplayKey::of(1920, 1080, 100));
  const auto generation = settings_generation();
  // Applied without the reset in reload, so the display set above is still the current one when
  // the single ui_scale is turned into an entry for it.
  apply_config_file(parse_config("ui_scale = 1.5\ntab_width_mode = 0\n"));
  ASSERT_EQ(display_scales().size(), 1u);
  EXPECT_EQ(display_scales()[0], (DisplayScale{.width = 1920, .height = 1080, .percent = 100, .scale = 1.5f}));
  EXPECT_FLOAT_EQ(effective_ui_scale(), 1.5f);
  EXPECT_TRUE(tab_width_mode());  // files from before the switch get full tab names
  EXPECT_TRUE(tab_width_migrated());
  EXPECT_TRUE(settings_dirty());
  // The generation was read before loading, so a higher number shows that the conversion counts as
  // a change of settings.
  EXPECT_GT(settings_generation(), generation);
  const std::string text = format_config();
  EXPECT_TRUE(has_line(text, "screen_scale.1920x1080@100 = 1.5\nui_scale = 1.5"));

  // With per-display lines the single scale is ignored, and a migrated file
  // keeps its shrinking tabs.
  reload("screen_scale.800x600@100 = 2\nui_scale = 1.5\ntab_width_mode = 0\ntab_width_migrated = true\n");
  EXPECT_EQ(display_scales().size(), 1u);
  EXPECT_EQ(display_scales()[0].scale, 2.0f);
  EXPECT_FALSE(tab_width_mode());
  // Nothing was converted, so nothing needs rewriting.
  EXPECT_FALSE(settings_dirty());
}

TEST_F(ConfigRoundTrip, LanguageGoesThroughTheConnectedApplier) {
  // Without a connected UI-text layer the tag is kept so it is written back.
  reload("language = xx\n");
  EXPECT_EQ(chosen_language_tag(), "xx");

  reset_all_settings_for_tests();
  std::string seen;
  // The applier's answer decides what is stored: true keeps the tag, false leaves no chosen
  // language. It accepts only "de" here, so "xx" reaches it but is neither kept nor written back.
  set_language_applier([&](std::string_view tag) {
    seen = tag;
    return tag == "de";
  });
  apply_config_file(parse_config("language = xx\n"));
  EXPECT_EQ(seen, "xx");
  EXPECT_FALSE(chosen_language_tag());
  EXPECT_FALSE(has_key(format_config(), "language"));
  apply_config_file(parse_config("language = de\n"));
  EXPECT_EQ(chosen_language_tag(), "de");
  EXPECT_TRUE(has_line(format_config(), "language = de"));
}

TEST_F(ConfigRoundTrip, UnknownAndBrokenLinesAreSkippedWithoutDisturbingTheRest) {
  reload(
      "# a comment\n"
      "future_key = 12\n"
      "quickbar_item = sep\n"
      "line without equals\n"
      "zebra_stripes = true\n"
      "=\n"
      " = true\n"
      "font_weight = 650\n");
  // The good line still loads although lines with an unknown key, no equals sign or an empty key
  // surround it.
  EXPECT_TRUE(zebra_stripes());
  EXPECT_EQ(font_weight(), 600);  // nearest of the default weights, the first on a tie
}

}  // namespace
}  // namespace quorin::store
