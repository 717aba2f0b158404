#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "platform/window/event_loop.h"

namespace quorin::platform {

// Where a window's own pixels sit on the screen: the client area's top-left
// and size, in physical pixels (the frame a window manager adds is left out,
// so that a screen point maps onto the window's content).
struct WindowScreenRect {
  std::int32_t x = 0, y = 0;
  std::int32_t width = 0, height = 0;
  bool operator==(const WindowScreenRect&) const = default;
};

// None while the window is minimised, when its position cannot be read or
// when its inner size has no area.
std::optional<WindowScreenRect> window_screen_rect(const Window& window);

// A screen point in the window's logical coordinates at UI scale `scale`.
std::pair<float, float> screen_to_window_point(const WindowScreenRect& rect, double scale, double x, double y);

bool rect_contains_screen_point(const WindowScreenRect& rect, std::int32_t x, std::int32_t y);

// Whether the screen point lies on one of the displays whose bounds are known.
bool point_on_any_display(std::span<const DisplayInfo> displays, std::int32_t x, std::int32_t y);

// Where a window's frame starts on the screen and how wide it is, in
// physical pixels.
struct WindowPlace {
  std::int32_t x = 0, y = 0;
  std::uint32_t width = 0;
};

// Whether a window placed there shows its title bar on a display: true when
// no place is given; else whether the point 16 px below the middle of its top
// edge, (x + width / 2, y + 16), lies on one of the displays whose bounds are
// known.
bool window_origin_on_screen(std::span<const DisplayInfo> displays, const std::optional<WindowPlace>& place);

// A window `width` pixels wide whose title bar lies on no display goes to the
// top-left corner of its current display, or of the main (first) display when
// its own is unknown, so the user can reach it again. Nothing when its
// position cannot be read.
void bring_title_bar_on_screen(Window& window, std::span<const DisplayInfo> displays, std::uint32_t width);

// The part of a display that windows may cover (without the panels), in
// physical pixels.
struct ScreenArea {
  std::int32_t x = 0, y = 0;
  std::uint32_t width = 0, height = 0;
};

// The usable area of the first display; none before the window system runs
// or when it does not say.
std::optional<ScreenArea> primary_usable_area();

// Keeps a new window that has no saved place inside the usable area, with
// `margin` pixels left on every side for the frame a window manager adds:
// each side too large is cut (never below the minimum size) and a window
// that had to be cut is centred in the area. A window that fits is left to
// the system's placement.
void fit_into_area(WindowAttributes& attrs, const ScreenArea& area, std::uint32_t margin);

// Moves the window so that its outer top-left is at the screen point; the
// program moves its windows itself from the title-bar zone.
void move_window_to(Window& window, std::int32_t x, std::int32_t y);

}  // namespace quorin::platform
