/*
 * Feeds literal config text to parse_config and checks the ConfigFile record it returns, before
 * anything reaches the live settings. Scalar fields act as optionals, so an unset field means that
 * the text held no usable value, which differs from an explicit false or empty string. Keys that
 * may repeat to build a list fill vectors, in which a rejected line leaves no entry. One test also
 * runs a hide rule through hide_rule_value and back, because both directions must agree on the
 * escaping.
 */
#include <string>

#include <gtest/gtest.h>

#include "store/config/config_ini.h"
#include "store/config/config_lists.h"

namespace quorin::store {
namespace {

TEST(ConfigParse, EmptyOrCommentOnlyTextGivesAnEmptyRecord) {
  const ConfigFile f = parse_config("# only a comment\n\n   \n# zebra_stripes = true\n");
  EXPECT_FALSE(f.zebra_stripes);
  EXPECT_FALSE(f.theme);
  EXPECT_FALSE(f.hide_patterns);
  EXPECT_TRUE(f.hide_rules.empty());
  EXPECT_TRUE(f.screen_scales.empty());
}

TEST(ConfigParse, LineSyntax) {
  const ConfigFile f = parse_config(
      " \t zebra_stripes \t=\t true \r\n"
      "vim_mode=true\n"
      "show_fps = TRUE\n"
      "truncate_middle\n"
      "font_family = Noto Sans = Bold\n"
      "Zebra_stripes = false\n"
      "no_such_key = 1\n"
      "schema = whatever\n"
      "\xE2\x80\x83toast_ttl = 3\xE2\x80\x83");  // em spaces are white space too
  // The blanks, tabs and CR around this value are trimmed, and the later Zebra_stripes line does
  // not override it because keys are case-sensitive.
  EXPECT_EQ(f.zebra_stripes, true);
  EXPECT_EQ(f.vim_mode, true);
  EXPECT_FALSE(f.show_fps);
  EXPECT_FALSE(f.truncate_middle);
  // Only the first equals sign splits key from value, so a value may contain more of them.
  EXPECT_EQ(f.font_family, "Noto Sans = Bold");
  // This line has no final newline, so the last line is parsed even when unterminated.
  EXPECT_EQ(f.toast_ttl, 3);
}

TEST(ConfigParse, LastOccurrenceDecidesEvenWhenItDoesNotParse) {
  const ConfigFile f = parse_config(
      "zebra_stripes = true\nzebra_stripes = yes\n"
      "preview_volume = 50\npreview_volume = 5x\n"
      "toast_ttl = x\ntoast_ttl = 2\n"
      "theme = light\ntheme = Dark\n"
      "font_family = Inter\nfont_family =\n"
      "gpu_adapter = A\ngpu_adapter = B\n"
      "new_tab_custom_dir = /a\nnew_tab_custom_dir =\n"
      "telemetry = off\ntelemetry = \n");
  // The later "yes" is not a bool, and it clears the earlier true instead of leaving it in force.
  EXPECT_FALSE(f.zebra_stripes);
  EXPECT_FALSE(f.preview_volume);
  EXPECT_EQ(f.toast_ttl, 2);
  EXPECT_FALSE(f.theme);
  EXPECT_EQ(f.font_family, "Inter");       // an empty value keeps the earlier text
  EXPECT_EQ(f.gpu_adapter, "B");
  EXPECT_EQ(f.new_tab_custom_dir, "");     // this text may be empty
  EXPECT_EQ(f.telemetry, false);           // an empty value is ignored
}

TEST(ConfigParse, TelemetryIsOnUnlessOffInAnyCase) {
  // Only the word off, in any case, turns telemetry off; an unknown word such as "offf" counts as
  // on.
  EXPECT_EQ(parse_config("telemetry = OFF\n").telemetry, false);
  EXPECT_EQ(parse_config("telemetry = basic\n").telemetry, true);
  EXPECT_EQ(parse_config("telemetry = offf\n").telemetry, true);
}

TEST(ConfigParse, SpecialForms) {
  const ConfigFile f = parse_config(
      "theme = latte\n"
      "spacing = 1.25\nroundness = 80\n"
      "drag_action_plain = move\ndrag_action_ctrl = ask\n"
      "font_hinting = true\n"
      "sidebar_order = places,places\n"
      "sidebar_shown = open_tabs\n"
      "hide_patterns = *.tmp; ;~*\n"
      "language = de\n");
  EXPECT_EQ(f.theme, PaletteKind::light2);
  EXPECT_FALSE(f.spacing);  // a percentage must be a whole number
  EXPECT_EQ(f.roundness, 80u);
  EXPECT_EQ(f.drag_action_plain, 1);
  // "move" maps to 1, but "ask" is not an accepted action, so the field stays unset.
  EXPECT_FALSE(f.drag_action_ctrl);
  EXPECT_EQ(f.font_hinting, 1);
  // A section listed twice makes the whole order invalid, not just the second mention.
  EXPECT_FALSE(f.sidebar_order);
  // open_tabs is section 6, so its mask is 1 << 6 = 0x40.
  EXPECT_EQ(f.sidebar_shown, 0x40u);
  // The text splits at semicolons into "*.tmp", a blank and "~*"; the blank piece is dropped.
  EXPECT_EQ(f.hide_patterns, (std::vector<std::string>{"*.tmp", "~*"}));
  EXPECT_EQ(f.language, "de");
}

TEST(ConfigParse, ScreenScaleLines) {
  const ConfigFile f = parse_config(
      "screen_scale.2560x1440@200 = 1.5\n"
      "screen_scale. 1920 x 1080 @ 100 = 1\n"
      "screen_scale.0x0@0 = 1.25\n"
      "screen_scale.800x600 = 1\n"
      "screen_scale.800x600@100 = big\n");
  // Two of five lines survive: blanks around the numbers are tolerated, while a zero-sized
  // display, a missing @percent and a non-numeric scale each drop their line.
  ASSERT_EQ(f.screen_scales.size(), 2u);
  EXPECT_EQ(f.screen_scales[0], (DisplayScale{.width = 2560, .height = 1440, .percent = 200, .scale = 1.5f}));
  EXPECT_EQ(f.screen_scales[1].width, 1920u);
}

TEST(ConfigParse, HideRuleLines) {
  const ConfigFile f = parse_config(
      "hide_rule = hide-under|*.o|/src\n"
      "hide_rule = hide-under|*.o|\n"
      "hide_rule = hide|*.o|\n"
      "hide_rule = re-hide|a%7Cb%25c|\n"
      "hide_rule = show | keep | \n"
      "hide_rule = bogus|x|\n"
      "hide_rule = show||\n"
      "hide_rule = show\n"
      "hidden_storage = /media/usb\nhidden_storage =\nnetwork_place = smb://nas/share\n");
  // The kept lines are the first, the re-hide one and the padded show one. hide-under needs a
  // folder, and a plain hide without a folder is not taken here, since such patterns travel in
  // hide_patterns.
  ASSERT_EQ(f.hide_rules.size(), 3u);
  EXPECT_EQ(f.hide_rules[0].scope, 2);
  EXPECT_EQ(f.hide_rules[0].folder, "/src");
  EXPECT_TRUE(f.hide_rules[1].regex);
  EXPECT_EQ(f.hide_rules[1].pattern, "a|b%c");
  EXPECT_TRUE(f.hide_rules[2].show);
  EXPECT_EQ(f.hide_rules[2].pattern, "keep");
  EXPECT_EQ(f.hidden_storage, (std::vector<std::string>{"/media/usb"}));
  EXPECT_EQ(f.network_places, (std::vector<std::string>{"smb://nas/share"}));
}

TEST(ConfigParse, RegexHideRuleEscapingRoundTrips) {
  HideRule rule;
  rule.regex = true;
  rule.pattern = "100%|x%7C";
  rule.scope = 1;
  rule.folder = "/d";
  const std::string value = hide_rule_value(rule);
  // The bar separates fields, so it becomes %7C, and the percent sign itself becomes %25. The
  // literal "%7C" in the pattern therefore turns into "%257C"; left as it was, it would be read
  // back as a bar.
  EXPECT_EQ(value, "re-hide-here|100%25%7Cx%257C|/d");
  EXPECT_EQ(parse_hide_rule_value(value), rule);
}

TEST(ConfigParse, TextValuesOverTheirCapAreIgnored) {
  // These lengths sit exactly on the caps, 1024 bytes for a name and 4096 for a path with its
  // slash; the second parse adds one byte to show the first rejected length.
  const std::string name(1024, 'n');
  const std::string path = "/" + std::string(4095, 'p');
  const std::string huge(20 * 1024 * 1024, 'f');
  const ConfigFile kept = parse_config("font_family = " + name + "\nnew_tab_custom_dir = " + path + "\n");
  EXPECT_EQ(kept.font_family, name);
  EXPECT_EQ(kept.new_tab_custom_dir, path);

  const ConfigFile capped = parse_config("font_family = Inter\nfont_family = " + huge + "\ngpu_adapter = " + name +
                                         "x\nlanguage = " + name + "x\nnew_tab_custom_dir = " + path +
                                         "x\nhidden_storage = " + path + "x\nhide_patterns = " + huge + "\n");
  EXPECT_EQ(capped.font_family, "Inter");  // the earlier value stays
  EXPECT_FALSE(capped.gpu_adapter);
  EXPECT_FALSE(capped.language);
  EXPECT_FALSE(capped.new_tab_custom_dir);
  EXPECT_TRUE(capped.hidden_storage.empty());
  EXPECT_FALSE(capped.hide_patterns);
}

}  // namespace
}  // namespace quorin::store
