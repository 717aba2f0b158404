/*
 * Moves a value at a constant rate, one step per call, and tells the caller when it has arrived.
 */
#include "store/settings/animation.h"

#include <algorithm>
#include <cmath>

#include "store/settings/settings_table.h"

namespace quorin::store {

bool animate_towards(float& value, float target, float frame_time, float unit_duration, float epsilon) {
  if (std::fabs(value - target) < epsilon) {
    value = target;
    return false;
  }
  // With unit_duration 0.2, a 0.5 s stall advances only 0.165; without animations the step is
  // 5,000,000, which the clamp below cuts to the target.
  const float step = animations() ? std::min(frame_time, 0.033f) / unit_duration : 1'000'000.0f / unit_duration;
  const float next = value < target ? std::min(value + step, target) : std::max(value - step, target);
  if (std::fabs(next - target) < epsilon) {
    value = target;
    return false;
  }
  value = next;
  return true;
}

}  // namespace quorin::store
