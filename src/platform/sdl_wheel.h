#pragma once

#include "platform/window/window_event.h"

namespace quorin::platform {

// SDL's wheel on X11 arrives as whole (or fractional) lines of a notched
// wheel, with no gesture phases and no pixel deltas. A device the user set
// to flipped (natural) scrolling reports its deltas negated: they are
// turned back so that a positive dy always means scrolling up.
ev::MouseWheel wheel_from_sdl(float precise_x, float precise_y, bool flipped);

}  // namespace quorin::platform
