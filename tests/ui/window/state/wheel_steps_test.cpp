#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ui/window/state/wheel_steps.h"

namespace quorin::ui {
namespace {

struct Event {
  double delta;
  std::int32_t steps;
  float remainder;
};

std::int32_t pixel_steps(WheelAccumulator& acc, double delta, float step = 100.0F) {
  return wheel_steps(WheelDeltaKind::Pixels, delta_direction(delta), true, acc, delta, step);
}

// A slow swipe: the first movement is one step at once, later ones gather
// per 100 px, and a reversal drops what was gathered.
TEST(WheelNotch, GestureGathersPixelsAndAReversalDropsTheRemainder) {
  const Event swipe[] = {{30, 1, 0}, {60, 0, 60}, {50, 1, 10}, {-30, 0, -30}, {-80, -1, -10}};
  WheelAccumulator acc;
  for (const Event& e : swipe) {
    EXPECT_EQ(pixel_steps(acc, e.delta), e.steps) << e.delta;
    EXPECT_FLOAT_EQ(acc.remainder, e.remainder) << e.delta;
  }
  WheelAccumulator fast{.started = true, .remainder = 0};
  EXPECT_EQ(pixel_steps(fast, 250), 2);
  EXPECT_FLOAT_EQ(fast.remainder, 50);
}

// Lines are one step whatever their count or the gesture flag; pixels
// outside a gesture give none; neither touches the accumulator.
TEST(WheelNotch, LinesAlwaysStepOnceAndStrayPixelsNever) {
  WheelAccumulator acc{.started = true, .remainder = 40};
  EXPECT_EQ(wheel_steps(WheelDeltaKind::Lines, 1, true, acc, 3.0, 100), 1);
  EXPECT_EQ(wheel_steps(WheelDeltaKind::Lines, -1, false, acc, -5.0, 100), -1);
  EXPECT_EQ(wheel_steps(WheelDeltaKind::Pixels, 1, false, acc, 900.0, 100), 0);
  EXPECT_TRUE(acc.started);
  EXPECT_FLOAT_EQ(acc.remainder, 40);
}

// Quotients too large for 32 bits saturate; NaN gives no step and drops the
// gathered remainder.
TEST(WheelNotch, HugeAndNanDeltasStayDefined) {
  WheelAccumulator acc{.started = true, .remainder = 0};
  EXPECT_EQ(pixel_steps(acc, 1e30, 1.0F), std::numeric_limits<std::int32_t>::max());
  WheelAccumulator nan_acc{.started = true, .remainder = 70};
  EXPECT_EQ(wheel_steps(WheelDeltaKind::Pixels, 1, true, nan_acc, std::nan(""), 100), 0);
  EXPECT_EQ(nan_acc.remainder, 0.0F);
}

}  // namespace
}  // namespace quorin::ui
