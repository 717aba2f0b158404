/*
 * Tests the rules that setting values pass through on their way in: clamping, snapping,
 * substitution, refusal and list cleaning. It also checks what a setter reports back, which is
 * whether the held value changed, and the counters and listener that tell others about it. The
 * last test covers values computed from several settings. The settings are process-wide, so the
 * tests depend on the fixture's reset to start from defaults.
 */
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "store/settings_fixture.h"
#include "store/activity/activity_retain.h"
#include "store/settings/derived_settings.h"
#include "store/settings/look_settings.h"
#include "store/config/path_lists.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/sidebar_settings.h"
#include "store/settings/text_settings.h"
#include "store/themes/theme_settings.h"

namespace quorin::store {
namespace {

using SettingsRules = SettingsTest;

// One row of the table below: set stores an input, get reads the setting back as a double so that
// integer and float settings share one check.
struct ClampCase {
  const char* what;
  std::function<void()> set;
  std::function<double()> get;
  double expected;
};

TEST_F(SettingsRules, SettersClampOrSubstitute) {
  // Out-of-range input meets different fates. Frame rate 5 rises to the bound 10, while mode 7
  // becomes 0 and is not clamped to the highest mode. A width of -3 is refused and leaves the
  // default 0. Spacing snaps to steps of 0.05, so 1.53 gives 1.5, and the bit sets are masked:
  // 0xFF becomes 0x7F.
  const std::vector<ClampCase> cases = {
      {"frame_rate_custom 5", [] { frame_rate_custom.set(5); }, [] { return frame_rate_custom(); }, 10},
      {"frame_rate_custom 1000", [] { frame_rate_custom.set(1000); }, [] { return frame_rate_custom(); }, 360},
      {"preview_gpu_custom_mb 8", [] { preview_gpu_custom_mb.set(8); }, [] { return preview_gpu_custom_mb(); }, 32},
      {"preview_text_custom_mb 9999", [] { preview_text_custom_mb.set(9999); },
       [] { return preview_text_custom_mb(); }, 512},
      {"age_chroma 0", [] { age_chroma.set(0); }, [] { return age_chroma(); }, 20},
      {"tab_outline_alpha 200", [] { tab_outline_alpha.set(200); }, [] { return tab_outline_alpha(); }, 100},
      {"tab_outline_width 0", [] { tab_outline_width.set(0); }, [] { return tab_outline_width(); }, 1},
      {"tab_outline_width 9", [] { tab_outline_width.set(9); }, [] { return tab_outline_width(); }, 3},
      {"visibility_mode 7", [] { visibility_mode.set(7); }, [] { return visibility_mode(); }, 0},
      {"search_mode 3", [] { search_mode.set(3); }, [] { return search_mode(); }, 0},
      {"preview_volume 250", [] { preview_volume.set(250); }, [] { return preview_volume(); }, 100},
      {"sidebar_width -3 refused", [] { sidebar_width.set(-3.0f); }, [] { return sidebar_width(); }, 0},
      {"sidebar_width 240", [] { sidebar_width.set(240.0f); }, [] { return sidebar_width(); }, 240},
      {"font_size 9", [] { font_size.set(9.0f); }, [] { return font_size(); }, 10},
      {"font_size 30", [] { font_size.set(30.0f); }, [] { return font_size(); }, 20},
      {"spacing 1.53", [] { set_spacing(1.53f); }, [] { return spacing(); }, 1.5},
      {"spacing 0.77", [] { set_spacing(0.77f); }, [] { return spacing(); }, 0.75},
      {"spacing 1.07", [] { set_spacing(1.07f); }, [] { return spacing(); }, 1.05},
      {"text_gamma 0.1", [] { set_text_gamma(0.1f); }, [] { return text_gamma(); }, 0.6},
      {"roundness 0.456", [] { set_roundness(0.456f); }, [] { return roundness(); }, 0.46},
      {"font_weight 450", [] { set_font_weight(450); }, [] { return font_weight(); }, 400},
      {"font_weight 1000", [] { set_font_weight(1000); }, [] { return font_weight(); }, 900},
      {"openwith_max_assoc 4", [] { set_openwith_max_assoc(4); }, [] { return openwith_max_assoc(); }, 5},
      {"openwith_max_assoc 8", [] { set_openwith_max_assoc(8); }, [] { return openwith_max_assoc(); }, 8},
      {"sidebar_hidden high bits", [] { sidebar_hidden.set(0xFF); }, [] { return sidebar_hidden(); }, 0x7F},
      {"sidebar_collapsed bit 6", [] { sidebar_collapsed.set(0x7F); }, [] { return sidebar_collapsed(); }, 0x3F},
  };
  for (const ClampCase& c : cases) {
    // The fixture resets once per test, not per row; without this a refused value would show what
    // an earlier row had stored.
    reset_all_settings_for_tests();
    c.set();
    // Float settings widen to double here, and 0.46f is not exactly 0.46, hence the tolerance.
    EXPECT_NEAR(c.get(), c.expected, 1e-6) << c.what;
  }
}

TEST_F(SettingsRules, SetterReportsChangeOnlyWhenTheHeldValueChanges) {
  EXPECT_TRUE(frame_rate_custom.set(400));
  EXPECT_FALSE(frame_rate_custom.set(500));  // both clamp to 360
  EXPECT_FALSE(sidebar_width.set(-1.0f));
  // The comparison uses the value after snapping, so an input that differs from the held value can
  // still count as no change.
  EXPECT_FALSE(set_spacing(1.01f));  // snaps back to the default 1.0
}

TEST_F(SettingsRules, FontWeightSnapsToTheFamilyTableWhenOneIsKnown) {
  // A known table replaces the steps of 100: 450 gave 400 without one, but here it lies 150 from
  // both entries. 500 is 200 from 300 and 100 from 600, so it goes to 600.
  set_font_weight_table({300, 600});
  set_font_weight(450);
  EXPECT_EQ(font_weight(), 300);  // equally near: the first entry wins
  set_font_weight(500);
  EXPECT_EQ(font_weight(), 600);
}

TEST_F(SettingsRules, ChangeSignalsSetDirtyThenBumpGeneration) {
  EXPECT_FALSE(settings_dirty());
  const auto before = settings_generation();
  mark_settings_changed();
  EXPECT_TRUE(settings_dirty());
  EXPECT_EQ(settings_generation(), before + 1);
  // The exchange returns the previous flag and stores the new one in one call, so a saver can
  // claim the pending change.
  EXPECT_TRUE(exchange_settings_dirty(false));
  EXPECT_FALSE(settings_dirty());

  const auto theme_before = theme_generation();
  // Setting the palette already in use must leave the generation alone, or everything keyed on it
  // would refresh for nothing.
  EXPECT_FALSE(set_theme(PaletteKind::dark));  // already dark
  EXPECT_EQ(theme_generation(), theme_before);
  EXPECT_TRUE(set_theme(PaletteKind::light2));
  EXPECT_EQ(theme_generation(), theme_before + 1);
  EXPECT_EQ(active_palette_kind(), PaletteKind::light2);
}

TEST_F(SettingsRules, ActivityRetainClampsAndTellsTheLogOnlyWhenCapacityChanges) {
  std::vector<std::size_t> told;
  set_activity_capacity_listener([&](std::size_t capacity) { told.push_back(capacity); });
  EXPECT_EQ(activity_capacity(), 200u);
  // 9 clamps to 3, the level whose capacity is 1000.
  EXPECT_TRUE(set_activity_retain(9));
  EXPECT_EQ(activity_retain(), 3);
  EXPECT_EQ(activity_capacity(), 1000u);
  EXPECT_FALSE(set_activity_retain(3));
  EXPECT_TRUE(set_activity_retain(0));
  // Three calls but two notices: 1000 from the first, none from the repeated 3, and 0 from the
  // last.
  EXPECT_EQ(told, (std::vector<std::size_t>{1000, 0}));
}

TEST_F(SettingsRules, SidebarOrderRefusesRepeatsAndUnknownIds) {
  // No stored order reads as an empty optional, which is distinct from an empty list; the setter
  // refuses the latter.
  EXPECT_FALSE(sidebar_section_order());
  EXPECT_FALSE(set_sidebar_order({0, 0, 1}));
  EXPECT_FALSE(set_sidebar_order({3, 7}));
  EXPECT_FALSE(set_sidebar_order({}));
  EXPECT_FALSE(sidebar_section_order());
  // An order may name only some of the sections, and it is stored as given.
  EXPECT_TRUE(set_sidebar_order({3, 0}));
  EXPECT_FALSE(set_sidebar_order({3, 0}));
  EXPECT_EQ(sidebar_section_order(), (std::vector<std::uint8_t>{3, 0}));
}

TEST_F(SettingsRules, NewTabCustomDirIsTrimmedAndControlCharactersEmptyIt) {
  EXPECT_TRUE(set_new_tab_custom_dir("  /home/u/work \t"));
  EXPECT_EQ(custom_new_tab_dir(), "/home/u/work");
  // A control character inside empties the whole path; it is not cut out, since that would name a
  // different folder. The result is true because the held path changed.
  EXPECT_TRUE(set_new_tab_custom_dir("/tmp/a\nb"));
  EXPECT_EQ(custom_new_tab_dir(), "");
  // Puts a non-empty path back first, so that emptying it again counts as a change.
  set_new_tab_custom_dir("/x");
  EXPECT_TRUE(set_new_tab_custom_dir("/tmp/\xC2\x85x"));  // C1 control U+0085
  EXPECT_EQ(custom_new_tab_dir(), "");
}

TEST_F(SettingsRules, PathListsDropEmptiesAndNormalizedDuplicatesAndKeep64) {
  const auto revision = hidden_storage_revision();
  // "/media//usb/" and "/media/./usb" both normalize to "/media/usb", so five inputs leave two
  // entries.
  EXPECT_TRUE(set_hidden_storage({"/media/usb", "", "/media//usb/", "/media/./usb", "/mnt/x"}));
  EXPECT_EQ(hidden_storage_list(), (std::vector<std::string>{"/media/usb", "/mnt/x"}));
  EXPECT_EQ(hidden_storage_revision(), revision + 1);
  EXPECT_FALSE(set_hidden_storage({"/media/usb", "/mnt/x"}));
  EXPECT_EQ(hidden_storage_revision(), revision + 1);
  // The lookup normalizes its argument too, so a trailing slash still finds the entry.
  EXPECT_TRUE(is_hidden_storage("/media/usb/"));
  EXPECT_TRUE(hides_storage("/media/usb"));
  visibility_mode.set(2);
  // In mode 2 a listed storage stays in the list but is no longer hidden.
  EXPECT_FALSE(hides_storage("/media/usb"));

  std::vector<std::string> many;
  for (int i = 0; i < 70; ++i) {
    many.push_back("/net/" + std::to_string(i));
  }
  EXPECT_TRUE(set_network_places(many));
  // The first 64 are kept, /net/0 to /net/63, and the remaining six are dropped.
  EXPECT_EQ(network_places().size(), 64u);
  EXPECT_TRUE(is_network_place("/net/63"));
  EXPECT_FALSE(is_network_place("/net/64"));
}

TEST_F(SettingsRules, DerivedGetters) {
  EXPECT_EQ(frame_rate_limit(), std::nullopt);
  frame_rate_mode.set(3);
  EXPECT_EQ(frame_rate_limit(), 120u);
  // Mode 4 takes the limit from the custom value; mode 3 above ignored it.
  frame_rate_mode.set(4);
  frame_rate_custom.set(90);
  EXPECT_EQ(frame_rate_limit(), 90u);

  constexpr std::uint64_t kMiB = 1024 * 1024;
  EXPECT_EQ(gpu_texture_budget(), 160 * kMiB);
  EXPECT_EQ(text_cache_budget(), 64 * kMiB);
  preview_cache_level.set(3);
  // The custom sizes count only at cache level 3 and are in MiB: 500 gives 524288000 bytes.
  preview_gpu_custom_mb.set(500);
  preview_text_custom_mb.set(100);
  EXPECT_EQ(gpu_texture_budget(), 500 * kMiB);
  EXPECT_EQ(text_cache_budget(), 100 * kMiB);
}

}  // namespace
}  // namespace quorin::store
