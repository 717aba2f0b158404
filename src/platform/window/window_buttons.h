#pragma once

namespace quorin::platform {

// Width kept free at a window's top-left for the system's window buttons
// when they are drawn inside the window's own area. Our windows keep the
// window manager's frame, whose buttons lie outside that area, so nothing
// needs keeping free, full screen or not.
constexpr float window_buttons_width(bool full_screen) {
  (void)full_screen;
  return 0.0F;
}

}  // namespace quorin::platform
