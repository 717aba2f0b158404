#include "support/x11_pixels.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "support/drawn_mark.h"

namespace quorin::testing {

Pixels window_pixels(Display* display, ::Window window) {
  XWindowAttributes a;
  if (XGetWindowAttributes(display, window, &a) == 0) return {};
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  Pixels bytes(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * image->height);
  XDestroyImage(image);
  return bytes;
}

Pixels settled(Display* display, ::Window window) {
  // The window system may still be putting the answered frame on screen:
  // two equal reads in a row say it is there.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (!wait_drawn(window)) return {};
    Pixels first = window_pixels(display, window);
    if (!first.empty() && first == window_pixels(display, window)) return first;
  }
  return {};
}

std::vector<unsigned long> pixel_row(Display* display, ::Window window, int y, int x0, int x1) {
  // The server refuses (and Xlib aborts on) a read reaching outside the
  // window, so the row is cut to the window first.
  XWindowAttributes a;
  if (XGetWindowAttributes(display, window, &a) == 0) return {};
  x0 = std::max(x0, 0);
  x1 = std::min(x1, a.width);
  if (y < 0 || y >= a.height || x1 <= x0) return {};
  XImage* image = XGetImage(display, window, x0, y, static_cast<unsigned>(x1 - x0), 1, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<unsigned long> row;
  for (int x = 0; x < x1 - x0; ++x) row.push_back(XGetPixel(image, x, 0));
  XDestroyImage(image);
  return row;
}

}  // namespace quorin::testing
