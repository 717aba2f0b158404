/*
 * Steps the floating pieces of a window one frame at a time and checks where their animation
 * values land. Each test sets open flags or timers in `ui`, calls animate_overlays, and reads the
 * values back. The returned bool asks for another frame, so it is true while a spring moves and
 * false at rest. In a FrameStep the second number drives the springs, and 1e6F lands them in one
 * call; the first drives timers and clocks.
 */
#include "ui/window/frame/overlay_animations.h"

#include <gtest/gtest.h>

#include "gpu/color.h"

#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

class OverlayAnimations : public ::testing::Test {
 protected:
  // The last test switches store::animations off, and that setting lives outside the fixture, so
  // it is reset on both sides of each test.
  void SetUp() override { store::reset_all_settings_for_tests(); }
  void TearDown() override { store::reset_all_settings_for_tests(); }
  UiState ui;
};

TEST_F(OverlayAnimations, DialogsSpringOpenAndClosed) {
  ui.hide_pattern_dialog.open = true;
  ui.small_menus.drop_confirm.open = true;
  EXPECT_TRUE(animate_overlays(ui, FrameStep{0.016F, 0.016F}));
  EXPECT_GT(ui.hide_pattern_dialog.progress, 0);
  EXPECT_GT(ui.small_menus.drop_confirm.anim, 0);
  // A step of half a second lands every spring.
  animate_overlays(ui, FrameStep{0.033F, 1e6F});
  EXPECT_FLOAT_EQ(ui.hide_pattern_dialog.progress, 1);
  EXPECT_FALSE(animate_overlays(ui, FrameStep{0.016F, 0.016F}));
  ui.hide_pattern_dialog.open = false;
  EXPECT_TRUE(animate_overlays(ui, FrameStep{0.016F, 0.016F}));
  EXPECT_LT(ui.hide_pattern_dialog.progress, 1);
}

TEST_F(OverlayAnimations, TheKeyReferenceOpensAndDropsItsTextsOnceShut) {
  ui.key_reference.texts = VimReferenceTexts{};
  ui.key_reference.open = true;
  EXPECT_TRUE(animate_overlays(ui, FrameStep{0.016F, 0.016F}));
  EXPECT_GT(ui.key_reference.progress, 0);
  animate_overlays(ui, FrameStep{0.033F, 1e6F});
  EXPECT_FLOAT_EQ(ui.key_reference.progress, 1);
  ui.key_reference.open = false;
  EXPECT_TRUE(animate_overlays(ui, FrameStep{0.016F, 0.016F}));
  EXPECT_TRUE(ui.key_reference.texts.has_value());  // still fading out
  animate_overlays(ui, FrameStep{0.033F, 1e6F});
  // The texts are checked one frame after the closing spring has landed.
  animate_overlays(ui, FrameStep{0.016F, 0.016F});
  EXPECT_FALSE(ui.key_reference.texts.has_value());
}

TEST_F(OverlayAnimations, TheShakeCountsDownInRealTime) {
  ui.paste_conflict_dialog.attention = 0.22F;
  // Even with animations off the timer follows the frame time.
  EXPECT_TRUE(animate_overlays(ui, FrameStep{0.02F, 1e6F}));
  EXPECT_FLOAT_EQ(ui.paste_conflict_dialog.attention, 0.2F);
  // With 0.01 left and a step of 0.02 the timer stops at 0, not at -0.01. The frame that ends it
  // still returns true; the next returns false.
  ui.paste_conflict_dialog.attention = 0.01F;
  EXPECT_TRUE(animate_overlays(ui, FrameStep{0.02F, 0.02F}));
  EXPECT_FLOAT_EQ(ui.paste_conflict_dialog.attention, 0);
  EXPECT_FALSE(animate_overlays(ui, FrameStep{0.02F, 0.02F}));
}

TEST_F(OverlayAnimations, WaitingMenuItemsRunTheClockAndSpinners) {
  ContextMenu& menu = ui.context_menu;
  menu.open = true;
  menu.open_anim = 1;
  menu.items.emplace_back();
  menu.items.back().label = text::TextLayout{};
  EXPECT_FALSE(animate_overlays(ui, FrameStep{0.02F, 0.02F}));
  menu.items.back().submenu = std::vector<MenuItem>(1);
  (*menu.items.back().submenu)[0].label = text::TextLayout{};
  (*menu.items.back().submenu)[0].system_link = 0;
  EXPECT_TRUE(animate_overlays(ui, FrameStep{0.05F, 0.05F}));
  EXPECT_FLOAT_EQ(menu.wait_clock, 0.05F);
  // The clock takes the whole 0.05, but the spinner's step is capped at 0.033: 4 * 0.033 = 0.132,
  // not 0.2.
  EXPECT_FLOAT_EQ(menu.spinner_angle, 4 * 0.033F);
  store::animations.set(false);
  animate_overlays(ui, FrameStep{0.02F, 1e6F});
  EXPECT_FLOAT_EQ(menu.wait_clock, 0.07F);
  EXPECT_FLOAT_EQ(menu.spinner_angle, 4 * 0.033F);
}

}  // namespace
}  // namespace quorin::ui
