#include "ui/window/state/wheel_steps.h"

#include <cmath>
#include <limits>

namespace quorin::ui {

namespace {

// Quotients past this no longer fit a signed 32-bit count once rounded to a float.
constexpr float kLargestSteps = 2147483520.0F;

std::int32_t saturated_steps(float quotient) {
  if (std::isnan(quotient)) return 0;
  if (quotient > kLargestSteps) return std::numeric_limits<std::int32_t>::max();
  if (quotient < -kLargestSteps) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::trunc(quotient));
}

bool same_sign(float remainder, double delta) {
  const bool remainder_positive = !(remainder < 0.0F);  // zero counts as positive
  return remainder_positive ? delta > 0.0 : delta < 0.0;  // a NaN delta matches neither
}

}  // namespace

std::int32_t wheel_steps(WheelDeltaKind kind, std::int32_t direction, bool gesture_active, WheelAccumulator& acc,
                         double delta, float step) {
  if (kind == WheelDeltaKind::Lines) return direction;
  if (!gesture_active) return 0;
  if (!acc.started) {
    acc.started = true;
    acc.remainder = 0.0F;
    return direction;
  }
  const float kept = same_sign(acc.remainder, delta) ? acc.remainder : 0.0F;
  const float sum = kept + static_cast<float>(delta);
  const std::int32_t steps = saturated_steps(sum / step);
  // A delta that is not a number leaves nothing to gather.
  acc.remainder = std::isnan(sum) ? 0.0F : sum - static_cast<float>(steps) * step;
  return steps;
}

std::int32_t delta_direction(double delta) {
  if (delta > 0.0) return 1;
  if (delta < 0.0) return -1;
  return 0;
}

}  // namespace quorin::ui
