/*
 * Checks how setting values become the texts and slider positions the palette shows, and how
 * slider positions become values again. Most tests call the conversions directly with numbers; the
 * last ones open a palette and look at its cached, shaped texts. Settings live in a store outside
 * the palette, so a changed value reaches those texts only through a refresh.
 */
#include "ui/overlays/palette/palette_values.h"

#include <gtest/gtest.h>

#include "store/settings/settings_table.h"
#include "store/settings/settings_signals.h"
#include "store/settings/text_settings.h"
#include "store/settings/view_levels.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_state.h"
#include "palette_window_fixture.h"

namespace quorin::ui {
namespace {

using PaletteValues = testing::PaletteWindow;

TEST_F(PaletteValues, ValuesOutsideEachListShowTheSettingsFallbackText) {
  struct Case {
    std::uint8_t kind;
    std::uint32_t value;
    const char* text;
  };
  // Pairs a list's kind with a stored value. A fallback need not be the option at 0: kind 16 shows
  // "Off" for 0 but "200 entries" for 9.
  const Case cases[] = {
      {17, 9, "Ask every time"},      {17, 2, "Always skip"},   {16, 9, "200 entries"},
      {16, 0, "Off"},                 {18, 7, "Standard"},      {18, 3, "Very long"},
      {19, 9, "Columns"},             {14, 5, "Specific Folder"}, {15, 7, "Balanced"},
      {15, 3, "Custom"},              {8, 3, "Circle Badge"},   {5, 6, "Off"},
      {9, 8, "Spectrum"},             {10, 4, "Solid"},         {11, 2, "Continuous"},
      {20, 5, "Ask"},                 {13, 1, "Right of Current"}, {7, 0, "Wrap Rows"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choice_value_text(c.kind, c.value, ChoiceContext{}), c.text) << int(c.kind) << " " << c.value;
  }
}

TEST_F(PaletteValues, NumbersAndSizesReadAsTheirUnits) {
  EXPECT_EQ(window_size_text(std::nullopt), "—");
  EXPECT_EQ(window_size_text(std::pair<std::uint32_t, std::uint32_t>{1920, 1080}), "1920 × 1080");
  // A rate of 0 leaves out the part in brackets.
  EXPECT_EQ(frame_rate_display_text(0), "Follow Display");
  EXPECT_EQ(frame_rate_display_text(144), "Follow Display (144 Hz)");
  EXPECT_EQ(frame_rate_custom_text(90), "90 FPS");
  EXPECT_EQ(cache_size_text(160), "160 MB");
  EXPECT_EQ(chroma_text(70), "70%");
  EXPECT_EQ(adapter_text({"Card", gpu::DeviceType::DiscreteGpu}), "Card  ·  dGPU");
  EXPECT_EQ(adapter_text({"Card", gpu::DeviceType::Other}), "Card");
  EXPECT_EQ(spotlight_status_text(2, false), "Index is empty");
  // A running check wins over the stored status: code 2 reads as empty only when the flag is
  // false.
  EXPECT_EQ(spotlight_status_text(2, true), "Checking…");
  EXPECT_EQ(spotlight_status_text(9, false), "Not checked");
  EXPECT_EQ(icon_size_level_label(1, 125), "Medium Icons 125%");
  // A level outside the table falls back to the small icons' name but keeps the percentage.
  EXPECT_EQ(icon_size_level_label(7, 100), "Small Icons 100%");
}

TEST_F(PaletteValues, CurrentValuesFollowTheSettings) {
  store::conflict_policy.set(3);
  EXPECT_EQ(current_choice_value_text(17, ChoiceContext{}), "Always keep both");
  // A kind without a value to show gives a dash, not an empty text.
  EXPECT_EQ(current_choice_value_text(23, ChoiceContext{}), "—");
  EXPECT_EQ(current_choice_value_text(1, ChoiceContext{}), "—");  // no adapter chosen
  store::frame_rate_mode.set(2);
  EXPECT_EQ(current_choice_value_text(22, ChoiceContext{}), "60 FPS");
}

TEST_F(PaletteValues, SliderPositionsMapToTheirRanges) {
  struct Case {
    float x;
    std::uint32_t fps;
    std::uint32_t gpu_mb;
    std::uint32_t text_mb;
  };
  // Track from 100 to 300.
  const Case cases[] = {
      {50, 10, 32, 16},    // left of the track
      {100, 10, 32, 16},   // its left end
      {200, 185, 528, 264},  // halfway
      {400, 360, 1024, 512},  // right of it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(custom_frame_rate_at(c.x, 100, 200), c.fps) << c.x;
    EXPECT_EQ(cache_slider_at(0, c.x, 100, 200), c.gpu_mb) << c.x;
    EXPECT_EQ(cache_slider_at(1, c.x, 100, 200), c.text_mb) << c.x;
  }
  // Dividing by this width would give no usable fraction, so the result must be the low end of the
  // range.
  EXPECT_EQ(custom_frame_rate_at(500, 100, 0), 10U);  // a track without width
  EXPECT_EQ(cache_slider_at(0, 500, 100, 0), 32U);
  // Half a pixel in gives 0.0025 × 992 + 32 = 34.48 MB, which has to snap to a multiple of 8.
  EXPECT_EQ(cache_slider_at(0, 100.5F, 100, 200) % 8, 0U);
  EXPECT_FLOAT_EQ(cache_slider_fraction(1, 5000), 1.0F);
  EXPECT_FLOAT_EQ(cache_slider_fraction(0, 32), 0.0F);
}

TEST_F(PaletteValues, UiScaleRoundsToHundredthsWithinItsRange) {
  struct Case {
    float in;
    float out;
  };
  const Case cases[] = {{1.236F, 1.24F}, {1.234F, 1.23F}, {3.2F, 3.0F}, {0.1F, 0.5F}, {1.0F, 1.0F}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ui_scale_round(c.in), c.out) << c.in;
  // NaN passes through ordinary clamping, yet must end at the lower bound.
  EXPECT_FLOAT_EQ(ui_scale_round(std::numeric_limits<float>::quiet_NaN()), 0.5F);
  EXPECT_FLOAT_EQ(ui_scale_at(0, 100, 200), 0.5F);
  EXPECT_FLOAT_EQ(ui_scale_at(999, 100, 200), 3.0F);
  EXPECT_FLOAT_EQ(ui_scale_at(200, 100, 200), 1.75F);
  // The label has its own floor at 0% and isn't held to the slider's 50% minimum. Below, 1.255 is
  // rounded up to 126%, not cut to 125%.
  ui_scale_label(palette(), fonts, -0.4F);
  EXPECT_EQ(palette().ui_scale_label.text, "0%");
  ui_scale_label(palette(), fonts, 1.255F);
  EXPECT_EQ(palette().ui_scale_label.text, "126%");
}

TEST_F(PaletteValues, IconSizeSliderNeverDividesByZero) {
  // With a single level the last index is 0, so a fraction computed as level / last would be 0 /
  // 0.
  ASSERT_TRUE(store::set_icon_view_levels({48}));
  EXPECT_EQ(icon_size_last_level(), 0U);
  EXPECT_FLOAT_EQ(icon_size_fraction(0), 0.0F);
  EXPECT_EQ(icon_size_at(500, 100, 200), 0);
  // Brings back the full table, which the checks below need: with one level they could not tell
  // clamping to the last level from returning 0.
  store::reset_view_levels();
  const std::size_t n = icon_size_last_level();
  ASSERT_GT(n, 0U);
  EXPECT_EQ(icon_size_at(999, 100, 200), n);
  palette().icon_size_drag = 250;  // beyond the table
  EXPECT_EQ(icon_size_slider_value(palette()), n);
}

TEST_F(PaletteValues, ChangedSettingsAreShapedAgainOnTheNextFrame) {
  open_palette(palette(), fonts);
  EXPECT_EQ(palette().values.choice_values[17].text, "Ask every time");
  EXPECT_EQ(palette().values.custom_folder.text, "Type a folder path, press Enter to save (~ and %VAR% work)");
  // Nothing has changed since opening, so there is nothing to shape again.
  EXPECT_FALSE(refresh_palette_values(palette(), fonts));
  store::conflict_policy.set(1);
  store::mark_settings_changed();
  EXPECT_TRUE(refresh_palette_values(palette(), fonts));
  EXPECT_EQ(palette().values.choice_values[17].text, "Always replace");
  ASSERT_EQ(palette().values.choice_options[17].size(), 4U);
}

TEST_F(PaletteValues, DraggedSlidersShowTheirLiveValue) {
  open_palette(palette(), fonts);
  EXPECT_EQ(palette().values.frame_rate_custom.text, "60 FPS");
  // The dragged value replaces the stored 60 in the text while the setting itself is not written
  // here.
  palette().frame_rate_drag = 360;
  shape_frame_rate_custom_value(palette(), fonts);
  EXPECT_EQ(palette().values.frame_rate_custom.text, "360 FPS");
  palette().frame_rate_drag = 3;  // kept within the range
  shape_frame_rate_custom_value(palette(), fonts);
  EXPECT_EQ(palette().values.frame_rate_custom.text, "10 FPS");
}

}  // namespace
}  // namespace quorin::ui
