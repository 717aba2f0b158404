/*
 * Turns SDL wheel deltas into the program's own event, negating both axes when the device is
 * flipped.
 */
#include "platform/window/sdl_wheel.h"

namespace quorin::platform {

ev::MouseWheel wheel_from_sdl(float precise_x, float precise_y, bool flipped) {
  const double sign = flipped ? -1.0 : 1.0;
  return ev::MouseWheel{.dx = sign * precise_x, .dy = sign * precise_y, .pixels = false, .phase = ev::GesturePhase::NoPhase};
}

}  // namespace quorin::platform
