#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/easing.h"

namespace quorin::ui {

// The motion rules every animated value of a window follows. Each step
// reports whether its value is still moving, so the frame driver keeps
// drawing while any of them is.

using base::smoothstep;

// The factor of an exponential slide with time constant `tau` for a step:
// 1 − e^(−step/tau). `cap` limits the step first (0.033 s for most slides;
// none for steps that are already capped).
float slide_factor(float step, float tau, float cap = 0.033F);

// One exponential step: value += k (target − value), set to the target once
// within `snap`. True while it moves.
bool slide_towards(float& value, float target, float k, float snap);

// A critically damped spring toward `target` with the given period, over
// `dt` seconds in sub-steps of at most 1/240 s. A step of 0.5 s or more
// lands at once; a spring within 0.0005 of its target and slower than
// 0.005 comes to rest there. True while position ≠ target or velocity ≠ 0.
bool spring_step(float& position, float& velocity, float target, float dt, float period);

// The spring of an overlay with an open flag: it opens toward 1 with period
// 0.22 s and closes toward 0 with period 0.16 s. Opening sets position and
// velocity to 0 and the flag (done by whoever opens it).
struct OpenSpring {
  float position = 0.0F;
  float velocity = 0.0F;
  bool open = false;
};
bool step_open_spring(OpenSpring& spring, float step);
// The same rule for a record that keeps its flag and spring apart.
bool step_open_spring(float& position, float& velocity, bool open, float step);

// A value easing linearly to 1 while `on`, else to 0: 0.16 s for a full
// travel, landing within 0.001.
bool animate_toggle(float& value, bool on, float frame_time);

// The knobs of the settings pages' switches that have no fixed slot, by
// widget id. A switch seen for the first time shows its target at once;
// switches not seen during a frame are forgotten when it ends.
class SwitchStore {
 public:
  // The switch's value this frame, eased toward `target`; `moving` is set
  // when it has not arrived.
  float value(std::uint64_t id, bool target, float frame_time, bool& moving);
  // The same for any target: an unknown key starts at its target. True
  // while the value moves.
  bool animate(std::uint64_t id, float target, float frame_time);
  // The stored value of a key, if any.
  std::optional<float> stored(std::uint64_t id) const;
  // Drops the switches not seen since the last call.
  void end_frame();
  std::size_t size() const { return records_.size(); }

 private:
  struct Record {
    std::uint64_t id = 0;
    float value = 0.0F;
    bool seen = false;
  };
  std::vector<Record> records_;
};

}  // namespace quorin::ui
