/*
 * Advances animated values by one frame's step: exponential slides, a spring for overlays and
 * eases for toggles. Callers own the values, except in SwitchStore, which keeps a record per id
 * and relies on end_frame being called after the frame's value and animate calls.
 */
#include "ui/kit/paint/animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "store/settings/animation.h"

namespace quorin::ui {

float slide_factor(float step, float tau, float cap) {
  // The cap keeps a long frame from jumping: with tau 0.05, a step of 0.1 counts as 0.033 and
  // gives about 0.48.
  return 1.0F - std::exp(-std::min(step, cap) / tau);
}

bool slide_towards(float& value, float target, float k, float snap) {
  if (value == target) return false;
  value += k * (target - value);
  // Each step covers only a fraction of the distance left, so the snap is what ends the slide.
  if (std::fabs(target - value) <= snap) value = target;
  return true;
}

bool spring_step(float& position, float& velocity, float target, float dt, float period) {
  if (dt >= 0.5F) {
    position = target;
    velocity = 0.0F;
    return false;
  }
  const float omega = 2.0F * std::numbers::pi_v<float> / period;
  constexpr float kSubStep = 1.0F / 240.0F;
  float remaining = std::max(dt, 0.0F);
  while (remaining > 0.0F) {
    const float h = std::min(remaining, kSubStep);
    // Velocity is updated first and position then uses the new value; together with the short
    // sub-steps this keeps the stiff spring stable.
    velocity += (-omega * omega * (position - target) - 2.0F * omega * velocity) * h;
    position += h * velocity;
    remaining -= h;
  }
  // Both must be small, or a spring passing its target at speed would stop there.
  if (std::fabs(position - target) < 0.0005F && std::fabs(velocity) < 0.005F) {
    position = target;
    velocity = 0.0F;
  }
  return position != target || velocity != 0.0F;
}

bool step_open_spring(OpenSpring& spring, float step) {
  return step_open_spring(spring.position, spring.velocity, spring.open, step);
}

bool step_open_spring(float& position, float& velocity, bool open, float step) {
  const float target = open ? 1.0F : 0.0F;
  if (position == target && velocity == 0.0F) return false;
  return spring_step(position, velocity, target, step, open ? 0.22F : 0.16F);
}

bool animate_toggle(float& value, bool on, float frame_time) {
  return store::animate_towards(value, on ? 1.0F : 0.0F, frame_time, 0.16F, 0.001F);
}

float SwitchStore::value(std::uint64_t id, bool target, float frame_time, bool& moving) {
  // Runs before the lookup because it creates a missing record. `moving` is only ever set, so one
  // flag can serve several switches.
  if (animate(id, target ? 1.0F : 0.0F, frame_time)) moving = true;
  return stored(id).value_or(0.0F);
}

bool SwitchStore::animate(std::uint64_t id, float target, float frame_time) {
  const auto found = std::find_if(records_.begin(), records_.end(), [id](const Record& r) { return r.id == id; });
  if (found == records_.end()) {
    records_.push_back(Record{.id = id, .value = target, .seen = true});
    return false;
  }
  found->seen = true;
  return store::animate_towards(found->value, target, frame_time, 0.16F, 0.001F);
}

std::optional<float> SwitchStore::stored(std::uint64_t id) const {
  const auto found = std::find_if(records_.begin(), records_.end(), [id](const Record& r) { return r.id == id; });
  if (found == records_.end()) return std::nullopt;
  return found->value;
}

void SwitchStore::end_frame() {
  // Erasing comes before the marks are cleared; the other way round every record would go.
  std::erase_if(records_, [](const Record& r) { return !r.seen; });
  for (Record& r : records_) r.seen = false;
}

}  // namespace quorin::ui
