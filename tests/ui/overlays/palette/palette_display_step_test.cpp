/*
 * Checks what the palette updates when the display under its window changes. Each test opens the
 * palette, calls follow_palette_display with a refresh rate and reads back the texts or the rows
 * that depend on the display.
 */
#include "ui/overlays/palette/palette_display_step.h"

#include <gtest/gtest.h>

#include "store/settings/display_scale.h"
#include "palette_window_fixture.h"

namespace quorin::ui {
namespace {

using PaletteDisplay = testing::PaletteWindow;

TEST_F(PaletteDisplay, TheFrameRateChoicesFollowTheDisplaysRefreshRate) {
  open_palette(palette(), fonts);
  // One call renews both the row's value and the first entry of its choice list, which have to
  // agree.
  follow_palette_display(palette(), fonts, 144);
  EXPECT_EQ(palette().values.frame_rate_display.text, "Follow Display (144 Hz)");
  EXPECT_EQ(palette().values.choice_options[22].front().text, "Follow Display (144 Hz)");
  follow_palette_display(palette(), fonts, 0);  // unknown again
  EXPECT_EQ(palette().values.frame_rate_display.text, "Follow Display");
}

TEST_F(PaletteDisplay, TheScaleResetRowShowsExactlyWhileTheCurrentDisplayHasItsOwnScale) {
  const store::DisplayKey scaled = store::DisplayKey::of(1920, 1080, 100);
  store::set_current_display(scaled);
  // The scale is stored for the display that is current, so the display has to be set first.
  set_ui_scale(ui, fonts, 1.5F);
  open_palette(palette(), fonts);
  follow_palette_display(palette(), fonts, 0);
  EXPECT_TRUE(lists_display_scale_reset(palette()));

  // The window moved to a display without a scale of its own.
  store::set_current_display(store::DisplayKey::of(1280, 800, 100));
  follow_palette_display(palette(), fonts, 0);
  EXPECT_FALSE(lists_display_scale_reset(palette()));
  store::set_current_display(scaled);
  follow_palette_display(palette(), fonts, 0);
  EXPECT_TRUE(lists_display_scale_reset(palette()));
}

}  // namespace
}  // namespace quorin::ui
