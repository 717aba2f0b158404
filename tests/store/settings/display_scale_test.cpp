/*
 * Tests how the interface scale is chosen: an entry in the scale list that matches the display's
 * size and percentage wins, otherwise the display's own percentage is used, and both are clamped
 * to 0.5 to 3. The current display and the scale list are shared settings, so the order of the
 * calls within a test matters.
 */
#include "store/settings/display_scale.h"

#include <gtest/gtest.h>

#include "store/settings_fixture.h"

namespace quorin::store {
namespace {

using DisplayScales = SettingsTest;

TEST_F(DisplayScales, KeyPacksAndSaturatesItsParts) {
  const DisplayKey key = DisplayKey::of(2560, 1440, 200);
  // Width starts at bit 0, height at bit 20 and the percentage at bit 40.
  EXPECT_EQ(key.packed, 2560u | (1440ull << 20) | (200ull << 40));
  // 5,000,000 does not fit in 20 bits; it saturates so that it cannot spill into the height.
  const DisplayKey huge = DisplayKey::of(5'000'000, 7, 1ull << 30);
  EXPECT_EQ(huge.width(), DisplayKey::kSizeMax);
  EXPECT_EQ(huge.height(), 7u);
  EXPECT_EQ(huge.percent(), DisplayKey::kPercentMax);
}

TEST_F(DisplayScales, ScaleComesFromTheEntryElseTheDisplayAndIsClamped) {
  EXPECT_FLOAT_EQ(display_ui_scale(DisplayKey::of(2880, 1800, 200)), 2.0f);
  EXPECT_FLOAT_EQ(display_ui_scale(DisplayKey::of(1920, 1080, 400)), 3.0f);
  set_display_scales({{.width = 1920, .height = 1080, .percent = 100, .scale = 5.0f},
                      {.width = 800, .height = 600, .percent = 100, .scale = 0.1f}});
  EXPECT_FLOAT_EQ(display_scales()[0].scale, 3.0f);
  EXPECT_FLOAT_EQ(display_ui_scale(DisplayKey::of(1920, 1080, 100)), 3.0f);
  EXPECT_FLOAT_EQ(display_ui_scale(DisplayKey::of(800, 600, 100)), 0.5f);

  // Entries beyond the maximum are dropped.
  std::vector<DisplayScale> many(20, DisplayScale{.width = 1, .height = 1, .percent = 100, .scale = 1.0f});
  set_display_scales(many);
  EXPECT_EQ(display_scales().size(), kMaxDisplayScales);
}

TEST_F(DisplayScales, CurrentDisplayDrivesTheEffectiveScale) {
  EXPECT_FLOAT_EQ(effective_ui_scale(), 1.0f);
  const DisplayKey retina = DisplayKey::of(2880, 1800, 200);
  auto change = set_current_display(retina);
  EXPECT_TRUE(change.changed);
  EXPECT_FLOAT_EQ(change.scale, 2.0f);
  EXPECT_FALSE(has_display_scale());
  EXPECT_FALSE(set_current_display(retina).changed);

  set_display_scales({{.width = 2880, .height = 1800, .percent = 200, .scale = 1.5f}});
  EXPECT_TRUE(has_display_scale());
  EXPECT_FLOAT_EQ(effective_ui_scale(), 1.5f);  // the list change applies at once

  // At scale 1.5, 1001 / 1.5 = 667.33 is rounded to 667.
  const LogicalSize size = to_logical_size(1001, 1);
  EXPECT_EQ(size.width, 667u);  // 667.33
  EXPECT_EQ(size.height, 1u);   // never below 1
  EXPECT_EQ(to_logical_size(3, 0).width, 2u);  // 2.0
}

}  // namespace
}  // namespace quorin::store
