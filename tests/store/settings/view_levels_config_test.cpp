/*
 * Tests the way of the view level lists through the config text, out by format_config and back by
 * parse_config and apply_config_file. Lists equal to the built-in ones are left out of the text,
 * and the rest are written sorted and without repeats. Reading applies the bounds of each kind,
 * and a list that breaks them yields the default for that kind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/settings_fixture.h"
#include "store/config/config_ini.h"
#include "store/settings/settings_signals.h"
#include "store/settings/view_levels.h"

namespace quorin::store {
namespace {

using Levels = std::vector<std::uint16_t>;
using ViewLevelsConfig = SettingsTest;

// Returns the whole line of a key without its line feed. The leading "\n" and the " = " pin the
// full key, so one key cannot match inside a longer one; a key on the very first line is therefore
// not found. When no line feed follows, the length comes out too large and substr stops at the end
// of the text. "(absent)" keeps a missing key apart from one with an empty value.
std::string line_of(const std::string& text, std::string_view key) {
  const std::string start = "\n" + std::string(key) + " = ";
  const std::size_t at = text.find(start);
  if (at == std::string::npos) return "(absent)";
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST_F(ViewLevelsConfig, BuiltInListsAreNotWrittenAndChangedOnesComeBack) {
  const std::string defaults = format_config();
  for (std::string_view key : kViewLevelKeys) EXPECT_EQ(line_of(defaults, key), "(absent)") << key;

  // The setter sorts and adds 100 to percent lists, so {200, 80} is written as 80,100,200. The
  // icon list below gets no such addition.
  ASSERT_TRUE(set_view_levels(ViewLevelKind::Gallery, {200, 80}));
  ASSERT_TRUE(set_view_levels(ViewLevelKind::List, {90, 150, 150, 120}));
  ASSERT_TRUE(set_icon_view_levels({256, 16, 64}));
  ASSERT_TRUE(set_icon_hd_levels({}));
  const std::string text = format_config();
  EXPECT_EQ(line_of(text, "view_levels_gallery"), "view_levels_gallery = 80,100,200");
  EXPECT_EQ(line_of(text, "view_levels_columns"), "(absent)");
  EXPECT_EQ(line_of(text, "view_levels_list"), "view_levels_list = 90,100,120,150");
  EXPECT_EQ(line_of(text, "view_levels_icons"), "view_levels_icons = 16,64,256");
  EXPECT_EQ(line_of(text, "view_levels_icon_hd"), "view_levels_icon_hd = ");  // emptied, still differs
  // The lists sit between the new-tab keys and the drag actions.
  EXPECT_LT(text.find("new_tab_icon_level = "), text.find("view_levels_gallery = "));
  EXPECT_LT(text.find("view_levels_icon_hd = "), text.find("drag_action_plain = "));

  // Back to defaults first, so that the lists checked next can only have come from the text.
  reset_all_settings_for_tests();
  apply_config_file(parse_config(text));
  EXPECT_EQ(view_levels(ViewLevelKind::Gallery), (Levels{80, 100, 200}));
  EXPECT_EQ(view_levels(ViewLevelKind::Columns), (Levels{100, 115, 130}));
  EXPECT_EQ(view_levels(ViewLevelKind::List), (Levels{90, 100, 120, 150}));
  EXPECT_EQ(view_levels(ViewLevelKind::Icons), (Levels{16, 64, 256}));
  EXPECT_EQ(view_levels(ViewLevelKind::IconHd), Levels{});
  EXPECT_FALSE(settings_dirty());  // loading is not a change to save
  // Writing again must give the same lines, or each load and save would alter the file.
  const std::string rewritten = format_config();
  for (std::string_view key : kViewLevelKeys) EXPECT_EQ(line_of(rewritten, key), line_of(text, key)) << key;
}

TEST_F(ViewLevelsConfig, EachReadListGoesThroughItsKindsBounds) {
  const Levels percent_default = {100, 115, 130};
  // Read here while the fixture's defaults still hold, before the loop applies any case.
  const Levels icon_default = view_levels(ViewLevelKind::Icons);
  const Levels hd_default = {232};
  struct Case {
    const char* text;
    ViewLevelKind kind;
    Levels expected;
  };
  // Blank items are skipped, but one bad item rejects the whole list: "100,513" does not keep its
  // 100. The percent bounds are 50 and 300 and the icon bounds 16 and 512, all inclusive. Digits
  // only are accepted, so even "+120" fails.
  const std::vector<Case> cases = {
      {"view_levels_gallery = 150", ViewLevelKind::Gallery, {100, 150}},  // 100 is always a level
      {"view_levels_gallery = 50, ,300,", ViewLevelKind::Gallery, {50, 100, 300}},
      {"view_levels_gallery = ", ViewLevelKind::Gallery, {100}},
      {"view_levels_columns = 49,100", ViewLevelKind::Columns, percent_default},
      {"view_levels_columns = 301", ViewLevelKind::Columns, percent_default},
      {"view_levels_list = 100,abc", ViewLevelKind::List, percent_default},
      {"view_levels_list = 70000", ViewLevelKind::List, percent_default},  // beyond 16 bits
      {"view_levels_list = -120", ViewLevelKind::List, percent_default},
      {"view_levels_list = +120", ViewLevelKind::List, percent_default},
      {"view_levels_list = 1 20", ViewLevelKind::List, percent_default},
      {"view_levels_list = 120\nview_levels_list = x", ViewLevelKind::List, percent_default},  // the last decides
      {"view_levels_icons = 512,16,16", ViewLevelKind::Icons, {16, 512}},
      {"view_levels_icons = ", ViewLevelKind::Icons, icon_default},  // the icons view needs a size
      {"view_levels_icons = 15,32", ViewLevelKind::Icons, icon_default},
      {"view_levels_icons = 100,513", ViewLevelKind::Icons, icon_default},
      {"view_levels_icon_hd = ", ViewLevelKind::IconHd, {}},
      {"view_levels_icon_hd = 16,512", ViewLevelKind::IconHd, {16, 512}},
      {"view_levels_icon_hd = 600", ViewLevelKind::IconHd, hd_default},
  };
  for (const Case& c : cases) {
    // Makes a rejected list show the default and not the result of the case before.
    reset_all_settings_for_tests();
    apply_config_file(parse_config(c.text));
    EXPECT_EQ(view_levels(c.kind), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace quorin::store
