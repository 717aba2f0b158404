// The Appearance page's sliders, value texts, jump rows, font list and
// hit-test.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/pages/appearance/appearance.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {
namespace {

using Slider = AppearanceSliderKind;

// The settings and the font weight table outlive a test, so both ends of the fixture reset them: a
// test starts from the defaults whatever ran before, and a table or value it sets does not reach
// the next one.
class AppearanceSliderTest : public ::testing::Test {
 protected:
  AppearanceSliderTest() { store::reset_all_settings_for_tests(); }
  ~AppearanceSliderTest() override {
    store::set_font_weight_table({});
    store::reset_all_settings_for_tests();
  }
  // The expected strings below are English, so the texts have to be in place before a test body
  // asks for a value text.
  quorin::testing::EnglishTexts english;
};

// With an empty table the weight slider falls back to 100 to 900 in hundreds, which makes nine
// ticks numbered 0 to 8.
TEST_F(AppearanceSliderTest, WeightsWithoutATableSpanNineStandardSteps) {
  store::set_font_weight_table({});
  EXPECT_EQ(font_weight_step_count(Slider::font_weight), 9U);
  // Spacing has no weight ticks, so asking for its count gives 0 instead of a number of grid
  // steps.
  EXPECT_EQ(font_weight_step_count(Slider::spacing), 0U);
  const SliderRange r = appearance_slider_range(Slider::font_weight);
  EXPECT_EQ(r.min, 100);
  EXPECT_EQ(r.max, 900);
  EXPECT_EQ(appearance_value_text(Slider::font_weight, 400), "400 Regular");
  // 450 ties between 400 and 500: the name and the knob take the lower.
  EXPECT_EQ(appearance_value_text(Slider::font_weight, 450), "450 Regular");
  // The knob is placed by tick, not by value: 450 takes the tick of 400, which is number 3 of 0 to
  // 8, hence 3/8. The text still shows the number 450 as it is set.
  EXPECT_FLOAT_EQ(appearance_slider_fraction(Slider::font_weight, 450), 3.0F / 8.0F);
  EXPECT_EQ(appearance_value_text(Slider::font_weight, 451), "451 Medium");
  // The pointer lands on the nearest tick.
  EXPECT_EQ(appearance_value_at_fraction(Slider::font_weight, 0.99F), 900);
  // 0.44 of the way over eight gaps is 3.52, which rounds to tick 4 and so to 500. In the same way
  // 0.99 gives 7.92 and ends on tick 8.
  EXPECT_EQ(appearance_value_at_fraction(Slider::font_weight, 0.44F), 500);
}

// One weight leaves no gap between ticks. Both key directions have to be refused, and the fraction
// has to be a plain 0, as dividing by the number of gaps would divide by zero.
TEST_F(AppearanceSliderTest, AFamilyWithOneWeightHasNoTicksAndNoSteps) {
  store::set_font_weight_table({400});
  EXPECT_EQ(font_weight_step_count(Slider::font_weight), 1U);
  EXPECT_FALSE(step_appearance_slider(Slider::font_weight, 1));
  EXPECT_FALSE(step_appearance_slider(Slider::font_weight, -1));
  EXPECT_EQ(nearest_weight_fraction({400}, 400), 0);
}

TEST_F(AppearanceSliderTest, DraggedValuesSnapToTheGridWithinRange) {
  // The sweep starts below 0.75 and ends above 1.5, so clamping is tested at both ends. Its odd
  // increment makes most samples fall between grid points.
  for (float raw = 0.5F; raw <= 1.8F; raw += 0.0137F) {
    const auto change = snap_appearance_value(Slider::spacing, raw);
    // No value comes back where the snapped result equals the present setting, so those samples
    // have nothing to check.
    if (!change) continue;
    EXPECT_GE(change->value, 0.75F - 1e-5F);
    EXPECT_LE(change->value, 1.5F + 1e-5F);
    // Multiples of 0.05 are not exact in binary floating point, so the quotient is compared with
    // its nearest whole number within a tolerance.
    EXPECT_NEAR(change->value / 0.05F, std::round(change->value / 0.05F), 1e-3F) << raw;
  }
  // Within half a step of the setting nothing is stored.
  EXPECT_FALSE(snap_appearance_value(Slider::spacing, 1.02F));
  // The font size grid is whole pixels: 15.6 rounds to 16.
  EXPECT_EQ(snap_appearance_value(Slider::font_size, 15.6F), (AppearanceChange{Slider::font_size, 16}));
}

TEST_F(AppearanceSliderTest, KeyStepsStopAtTheEnds) {
  // `next` is empty where the step must be refused. `text_after` is read back from the settings
  // afterwards, so for a refused step it shows the unchanged value.
  struct Case {
    Slider kind;
    float at;
    int direction;
    std::optional<float> next;
    std::string text_after;
  };
  // The sliders do not share one scale. Roundness is a fraction, so 1 less 0.05 is 0.95 and reads
  // "95%", while the tab outline counts in percent itself, moves by 5 and reads "Off" at 0.
  const std::vector<Case> cases = {
      {Slider::spacing, 1.5F, 1, std::nullopt, "150%"},
      {Slider::spacing, 1.5F, -1, 1.45F, "145%"},
      {Slider::tab_outline, 0, 1, 5.0F, "5%"},
      {Slider::tab_outline, 0, -1, std::nullopt, "Off"},
      {Slider::font_size, 20, 1, std::nullopt, "20 px"},
      {Slider::text_gamma, 1.0F, 1, 1.05F, "1.05"},
      {Slider::tab_outline_width, 1, 1, 2.0F, "2 px"},
      {Slider::roundness, 1, -1, 0.95F, "95%"},
  };
  for (const Case& c : cases) {
    // Each case sets only its own slider, so the reset keeps a value stored by an earlier case out
    // of the next.
    store::reset_all_settings_for_tests();
    // Storing may report false when the slider already holds that value. The second half accepts
    // this, but still fails if the starting value was not reached.
    ASSERT_TRUE(store_appearance_value({c.kind, c.at}) || appearance_slider_value(c.kind) == c.at);
    const auto change = step_appearance_slider(c.kind, c.direction);
    ASSERT_EQ(change.has_value(), c.next.has_value()) << static_cast<int>(c.kind);
    if (change) {
      EXPECT_NEAR(change->value, *c.next, 1e-4F);
      // The returned change is stored here, so that the text below is that of the value after the
      // step.
      store_appearance_value(*change);
    }
    EXPECT_EQ(appearance_value_text(c.kind, appearance_slider_value(c.kind)), c.text_after);
  }
  // Weight steps depend on the table, so it is emptied first. 900 is then the last tick, and one
  // step down is 800.
  store::set_font_weight_table({});
  store::set_font_weight(900);
  EXPECT_FALSE(step_appearance_slider(Slider::font_weight, 1));
  EXPECT_EQ(step_appearance_slider(Slider::font_weight, -1), (AppearanceChange{Slider::font_weight, 800}));
}

// Item numbers are not row numbers. Items 9, 10 and 11 have no row, so item 12 lands on row 12 - 3
// = 9, while the items below them that are tested here keep their number.
TEST(AppearanceJumpRows, SearchItemsSelectTheirRows) {
  EXPECT_EQ(appearance_row_of_item(12), 9U);  // Animations
  EXPECT_EQ(appearance_row_of_item(7), 7U);   // Text Gamma
  EXPECT_EQ(appearance_row_of_item(0), 0U);
  for (std::uint8_t never_listed : {9, 10, 11, 13}) EXPECT_FALSE(appearance_row_of_item(never_listed));
}

TEST(FontListTest, FamiliesAreSortedOnceWithTheDefaultFirst) {
  quorin::testing::EnglishTexts english;
  const FontList list = build_font_list({"Noto Sans", "DejaVu Sans", "Noto Sans", "dejavu sans", "Ähnlich"}, "Noto Sans");
  // The empty name in front stands for the default. The rest is in byte order: capitals come
  // before small letters and the UTF-8 bytes of "Ä" after both. Only exact duplicates are merged,
  // so the two spellings of DejaVu Sans both stay.
  EXPECT_EQ(list.names, (std::vector<std::string>{"", "DejaVu Sans", "Noto Sans", "dejavu sans", "Ähnlich"}));
  EXPECT_EQ(list.selected, 2U);
  EXPECT_TRUE(list.reveal);
  // Without an explicit row the choice is the selected one. A row past the end, such as 9 in this
  // list of five, gives no choice at all, which differs from the empty name of the default.
  EXPECT_EQ(font_list_choice(list, std::nullopt), "Noto Sans");
  // A configured family that is not installed any more selects the default.
  EXPECT_EQ(build_font_list({"DejaVu Sans"}, "Gone Sans").selected, 0U);
  EXPECT_EQ(font_list_choice(build_font_list({"DejaVu Sans"}, "Gone Sans"), std::nullopt), "");
  EXPECT_FALSE(font_list_choice(list, 9));
}

TEST(FontListTest, TypingFiltersAndSelectsTheBestMatch) {
  quorin::testing::EnglishTexts english;
  FontList list = build_font_list({"DejaVu Sans", "DejaVu Sans Mono", "Noto Serif"}, "Noto Serif");
  filter_font_list(list, "mono");
  ASSERT_FALSE(list.filtered.empty());
  // `selected` counts within the filtered rows, not within `names`: names[0] is the default, yet
  // the choice at 0 is the Mono family.
  EXPECT_EQ(list.selected, 0U);
  EXPECT_EQ(font_list_choice(list, std::nullopt), "DejaVu Sans Mono");
  // The empty choice is matched by its shown text.
  filter_font_list(list, "system");
  ASSERT_FALSE(list.filtered.empty());
  // `filtered` holds indices into `names`, so 0 is the default entry, found although its stored
  // name is empty.
  EXPECT_EQ(list.filtered.front(), 0U);
  filter_font_list(list, "");
  // Clearing the filter brings back the three families and the default.
  EXPECT_EQ(list.filtered.size(), 4U);
}

// Hit-testing the page: labels measure 0 here, so the widths are the
// minimums of the layout.
class AppearanceHitTest : public AppearanceSliderTest {
 protected:
  AppearanceHitTest() {
    // The page has to be open before `hit` or a test dereferences `page<AppearancePage>()`.
    state.open<AppearancePage>();
    state.shown = true;
  }
  // The layout is made anew for each point, so a change a test makes to the page, such as a held
  // slider or an open font list, counts from the next call.
  SettingsElement hit(float x, float y) {
    const AppearancePage& page = *state.page<AppearancePage>();
    return pages::Appearance::hit(page, state, pages::Appearance::lay_out(page, {panel, 1280, 800}), x, y);
  }
  PaletteState state;
  const Rect panel{100, 50, 700, 600};
};

// The panel spans x 100 to 800 and y 50 to 650. So x 50 is outside it, and x 790 is 10 from its
// right edge, where the close button is.
TEST_F(AppearanceHitTest, RowsSlidersSwitchesAndReset) {
  using EK = ElementKind;
  const AppearancePage& page = *state.page<AppearancePage>();
  EXPECT_EQ(hit(50, 60).kind, EK::Outside);
  EXPECT_EQ(hit(790, 70).kind, EK::Close);
  EXPECT_EQ(hit(120, 70).kind, EK::AppearanceBack);
  EXPECT_EQ(hit(130, 130).kind, EK::AppearanceRow);  // row 0
  const Rect track = *appearance_slider_track(page, panel, Slider::text_gamma);
  const SettingsElement gamma = hit(track.x + track.width / 2, track.y + 2);
  EXPECT_EQ(gamma.kind, EK::AppearanceSlider);
  EXPECT_EQ(gamma.a, static_cast<std::uint8_t>(Slider::text_gamma));
  // Below the track's reach the row answers.
  EXPECT_EQ(hit(track.x + track.width / 2, track.y + 2 + 15).kind, EK::AppearanceRow);
  const Rect sub = appearance_toggle_rect(panel, kSubpixelRow);
  EXPECT_EQ(hit(sub.x + 5, sub.y + 5).kind, EK::AppearanceSubpixelToggle);
  const Rect anim = appearance_toggle_rect(panel, kAnimationsRow);
  EXPECT_EQ(hit(anim.x + 5, anim.y + 5).kind, EK::AppearanceAnimationsToggle);
  const Rect reset = appearance_reset_rect(page, panel);
  EXPECT_EQ(hit(reset.x + 2, reset.y + 2).kind, EK::AppearanceReset);
  // At the height of the reset button but left of it, the point belongs to the bare panel.
  EXPECT_EQ(hit(200, reset.y + 2).kind, EK::Panel);
  // A held slider takes every point inside the panel.
  state.page<AppearancePage>()->drag_kind = static_cast<std::uint8_t>(Slider::spacing);
  // The same point gave row 0 above. With a slider held, the pointer may leave the track without
  // losing the drag.
  EXPECT_EQ(hit(130, 130).a, static_cast<std::uint8_t>(Slider::spacing));
}

TEST_F(AppearanceHitTest, TheOpenFontListTakesTheRows) {
  using EK = ElementKind;
  state.page<AppearancePage>()->font_list = build_font_list({"A", "B", "C"}, "");
  EXPECT_EQ(hit(120, 70).kind, EK::AppearanceBack);
  // The list starts 60 below the panel's top and its rows are 28 high, so 28 + 5 is 5 into the
  // second row, index 1.
  const SettingsElement row = hit(300, 50 + 60 + 28 + 5);
  EXPECT_EQ(row.kind, EK::FontListRow);
  EXPECT_EQ(row.index, 1U);
  // The default and three families fill 4 * 28 = 112. An offset of 140 is past them but still on
  // the panel.
  EXPECT_EQ(hit(300, 50 + 60 + 28 * 5).kind, EK::Panel);  // past the last family
  // The list stands in place of the setting rows, so a slider has no row while it is open. Callers
  // must check before using one.
  EXPECT_FALSE(appearance_slider_row(*state.page<AppearancePage>(), panel, Slider::font_size));
}

}  // namespace
}  // namespace quorin::ui
