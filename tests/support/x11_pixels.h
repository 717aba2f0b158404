#pragma once

// Include GoogleTest before this: Xlib's macros (None, Bool) would break its
// headers.
#include <X11/Xlib.h>

#include <vector>

namespace quorin::testing {

// A window's picture as the X server holds it: its rows of bytes, padding
// and all, fit only for comparing one picture with another.
using Pixels = std::vector<char>;

// What the window shows now; empty when it cannot be read.
Pixels window_pixels(Display* display, ::Window window);

// The window's picture once the program has drawn every input sent before
// and holds still (wait_drawn); none when it never comes to rest.
Pixels settled(Display* display, ::Window window);

// One pixel row of the window, x0 … x1 cut to the window, as the X server
// holds it; empty when it cannot be read or lies outside the window.
std::vector<unsigned long> pixel_row(Display* display, ::Window window, int y, int x0, int x1);

}  // namespace quorin::testing
