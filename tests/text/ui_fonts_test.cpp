/*
 * Checks which font families and weights a context offers and picks. The FontWeight fixture points
 * fontconfig at a temporary folder with four linked font files, so its expected values rest on
 * those files; the FontFamily test uses the pinned fonts instead. Where a test stores a setting,
 * apply_font_family has to run before the result is read.
 */
#include "text/ui_fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "text/pinned_fonts.h"
#include "store/settings/look_settings.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::text {
namespace {

namespace stdfs = std::filesystem;

// A font database of four DejaVu Sans faces: upright 400, 700 and a second
// 400 (the condensed face also lists the family), and an oblique face that a
// scan rule makes light (300).
class FontWeight : public ::testing::Test {
 protected:
  void SetUp() override {
    store::reset_all_settings_for_tests();
    const stdfs::path fonts = dir_.mkdir("fonts");
    const stdfs::path source = "/usr/share/fonts/truetype/dejavu";
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf",
                             "DejaVuSans-Oblique.ttf"}) {
      stdfs::create_symlink(source / name, fonts / name);
    }
    const stdfs::path conf = dir_.write("fonts.conf", R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>)" + fonts.string() + R"(</dir>
  <cachedir>)" + (dir_.path() / "cache").string() + R"(</cachedir>
  <match target="scan">
    <test name="file"><string>)" + (fonts / "DejaVuSans-Oblique.ttf").string() + R"(</string></test>
    <edit name="weight" mode="assign"><const>light</const></edit>
  </match>
</fontconfig>
)");
    // fontconfig reads this variable when it loads its configuration, so it has to be set before
    // make_fonts creates a context.
    env_.set("FONTCONFIG_FILE", conf.string());
  }

  FontContext make_fonts() {
    auto fonts = FontContext::create();
    EXPECT_TRUE(fonts) << fonts.error();
    return std::move(*fonts);
  }

  quorin::testing::TempDir dir_;
  quorin::testing::EnvGuard env_;
};

TEST_F(FontWeight, TableListsUprightWeightsOnce) {
  FontContext fonts = make_fonts();
  ASSERT_EQ(fonts.sans_family(), "DejaVu Sans");
  store::font_weight.set(500);
  apply_font_family(fonts);
  // The two upright 400 faces give one entry, and the oblique face's 300 is left out. 500 is 100
  // away from 400 and 200 away from 700, so it becomes 400.
  EXPECT_EQ(store::font_weight_table(), (std::vector<std::uint16_t>{400, 700}));
  EXPECT_EQ(store::font_weight(), 400) << "500 snaps to the nearest weight offered";
}

TEST_F(FontWeight, FirstAvailableFamilyReadsTheSameDatabase) {
  FontContext fonts = make_fonts();
  struct Case {
    std::vector<std::string_view> names;
    std::optional<std::string> found;
  };
  // The first listed name that exists wins and comes back as the caller spelled it: matching
  // ignores case, but not a missing blank.
  const std::vector<Case> cases = {
      {{"Noto Sans CJK SC", "DejaVu Sans"}, "DejaVu Sans"},
      {{"dejavu sans condensed", "DejaVu Sans"}, "dejavu sans condensed"},
      {{"DejaVuSans"}, std::nullopt},  // fontconfig would ignore the blank; the list does not
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(first_available_family(fonts, c.names), c.found);
  }
  choose_default_families(fonts);
  EXPECT_EQ(fonts.sans_family(), "DejaVu Sans");
}

TEST(FontFamily, AMissingFamilyKeepsTheStartUpFamily) {
  FontContext fonts = testing::pinned_fonts();
  struct Step {
    std::string setting;
    std::string family;
  };
  // The steps share one context and their order matters: the third shows that a missing name goes
  // back to the start-up family, not to the "noto sans" of the step before.
  const std::vector<Step> steps = {
      {"No Such Family", "DejaVu Sans"},
      {"noto sans", "noto sans"},
      {"No Such Family", "DejaVu Sans"},
      {"", "DejaVu Sans"},
  };
  for (const Step& step : steps) {
    store::set_font_family(step.setting);
    apply_font_family(fonts);
    EXPECT_EQ(fonts.sans_family(), step.family) << step.setting;
  }
}

}  // namespace
}  // namespace quorin::text
