#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "ui/kit/paint/animation.h"

namespace quorin::ui {
namespace {

// Steps a spring at 60 Hz until it rests; the number of frames, or -1 when
// it never does within 10 s.
int frames_to_rest(float position, float velocity, float target, float period) {
  for (int frame = 1; frame <= 600; ++frame) {
    if (!spring_step(position, velocity, target, 1.0F / 60.0F, period)) return frame;
    // A critically damped spring never passes its target.
    EXPECT_LE(position, std::max(target, 0.0F) + 1e-4F);
  }
  return -1;
}

TEST(Animation, SpringsComeToRestAtTheirTarget) {
  const struct {
    float period;
    int min_frames;
    int max_frames;
  } cases[] = {{0.16F, 8, 30}, {0.22F, 12, 40}, {0.35F, 20, 60}, {0.55F, 30, 90}};
  for (const auto& c : cases) {
    const int frames = frames_to_rest(0.0F, 0.0F, 1.0F, c.period);
    EXPECT_GE(frames, c.min_frames) << c.period;
    EXPECT_LE(frames, c.max_frames) << c.period;
  }
  // A longer period is a slower spring.
  EXPECT_LT(frames_to_rest(0, 0, 1, 0.22F), frames_to_rest(0, 0, 1, 0.55F));
}

TEST(Animation, SpringEdgeCases) {
  // A step of half a second or more lands at once.
  float p = 0.2F, v = 3.0F;
  EXPECT_FALSE(spring_step(p, v, 1.0F, 0.5F, 0.3F));
  EXPECT_EQ(p, 1.0F);
  EXPECT_EQ(v, 0.0F);
  // At its target but still moving: it counts as moving.
  p = 1.0F;
  v = 0.5F;
  EXPECT_TRUE(spring_step(p, v, 1.0F, 0.0F, 0.3F));
  // Close and slow enough: it snaps and rests.
  p = 0.9997F;
  v = 0.001F;
  EXPECT_FALSE(spring_step(p, v, 1.0F, 1.0F / 240.0F, 0.3F));
  EXPECT_EQ(p, 1.0F);
  // A time step of 0 moves nothing.
  p = 0.25F;
  v = 0.0F;
  EXPECT_TRUE(spring_step(p, v, 1.0F, 0.0F, 0.3F));
  EXPECT_EQ(p, 0.25F);
}

TEST(Animation, OverlaysOpenAndCloseWithTheirOwnSpeed) {
  OpenSpring opening{.position = 0.0F, .velocity = 0.0F, .open = true};
  OpenSpring closing{.position = 1.0F, .velocity = 0.0F, .open = false};
  int open_frames = 0;
  while (step_open_spring(opening, 1.0F / 60.0F)) ++open_frames;
  int close_frames = 0;
  while (step_open_spring(closing, 1.0F / 60.0F)) ++close_frames;
  EXPECT_EQ(opening.position, 1.0F);
  EXPECT_EQ(closing.position, 0.0F);
  EXPECT_LT(close_frames, open_frames);  // 0.16 s closes faster than 0.22 s opens
  // With animations off the step is a million seconds: it lands at once.
  OpenSpring off{.position = 0.0F, .velocity = 0.0F, .open = true};
  EXPECT_FALSE(step_open_spring(off, 1000000.0F));
  EXPECT_EQ(off.position, 1.0F);
}

TEST(Animation, ExponentialSlides) {
  // k = 1 − e^(−step/τ), the step capped at 0.033 s unless said otherwise.
  EXPECT_NEAR(slide_factor(1.0F / 60.0F, 0.06F), 1.0F - std::exp(-(1.0F / 60.0F) / 0.06F), 1e-6F);
  EXPECT_NEAR(slide_factor(1.0F, 0.06F), 1.0F - std::exp(-0.033F / 0.06F), 1e-6F);
  EXPECT_EQ(slide_factor(1000000.0F, 0.085F, 1000000.0F), 1.0F);
  EXPECT_EQ(slide_factor(0.0F, 0.06F), 0.0F);

  float x = 0.0F;
  EXPECT_TRUE(slide_towards(x, 100.0F, 0.5F, 0.5F));
  EXPECT_EQ(x, 50.0F);
  x = 99.2F;  // within half a pixel after the step: set to the target
  EXPECT_TRUE(slide_towards(x, 100.0F, 0.5F, 0.5F));
  EXPECT_EQ(x, 100.0F);
  EXPECT_FALSE(slide_towards(x, 100.0F, 0.5F, 0.5F));
}

TEST(Animation, LinearToggleAndEasing) {
  store::reset_all_settings_for_tests();
  float v = 0.0F;
  // 0.16 s for a full travel, at most 0.033 s per frame.
  EXPECT_TRUE(animate_toggle(v, true, 0.08F));
  EXPECT_NEAR(v, 0.033F / 0.16F, 1e-6F);
  // Three more 30-Hz frames still move; the fifth lands.
  int moving = 0;
  while (animate_toggle(v, true, 1.0F / 30.0F)) ++moving;
  EXPECT_EQ(v, 1.0F);
  EXPECT_EQ(moving, 3);
  // Animations off: the next frame lands.
  store::animations.set(false);
  EXPECT_FALSE(animate_toggle(v, false, 0.0F));
  EXPECT_EQ(v, 0.0F);
  store::reset_all_settings_for_tests();

  const struct {
    float p;
    float eased;
  } cases[] = {{-1.0F, 0.0F}, {0.0F, 0.0F}, {0.25F, 0.15625F}, {0.5F, 0.5F}, {0.75F, 0.84375F}, {1.0F, 1.0F}, {2.0F, 1.0F}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(smoothstep(c.p), c.eased) << c.p;
}

TEST(Animation, SwitchesAppearSettledAndAreForgottenWhenUnseen) {
  store::reset_all_settings_for_tests();
  SwitchStore switches;
  bool moving = false;
  EXPECT_EQ(switches.value(7, true, 0.016F, moving), 1.0F);  // first appearance: no animation
  EXPECT_FALSE(moving);
  EXPECT_EQ(switches.value(8, false, 0.016F, moving), 0.0F);
  switches.end_frame();

  const float flipped = switches.value(7, false, 0.016F, moving);
  EXPECT_TRUE(moving);
  EXPECT_NEAR(flipped, 1.0F - 0.016F / 0.16F, 1e-6F);
  switches.end_frame();  // 8 was not seen this frame
  EXPECT_EQ(switches.size(), 1u);
  moving = false;
  switches.value(8, true, 0.016F, moving);
  EXPECT_FALSE(moving);  // it came back as new, at its target
}

}  // namespace
}  // namespace quorin::ui
