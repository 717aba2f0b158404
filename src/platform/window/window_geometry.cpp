/*
 * Maps screen points to window content and keeps windows reachable. For the title bar,
 * bring_title_bar_on_screen reads the frame's position, window_origin_on_screen turns it into one
 * probe point, and point_on_any_display tests that against the known displays; the window moves
 * only when none holds it. Edges are summed in 64 bits, since a 32-bit origin plus a size can
 * overflow.
 */
#include "platform/window/window_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorin::platform {

std::optional<WindowScreenRect> window_screen_rect(const Window& window) {
  if (window.is_minimized()) return std::nullopt;
  const auto position = window.client_position();
  if (!position) return std::nullopt;
  const auto [w, h] = window.inner_size();
  if (w == 0 || h == 0) return std::nullopt;
  // Sizes are unsigned but the rectangle is signed, so a larger side is clamped here instead of
  // turning negative in the cast.
  constexpr auto max = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  return WindowScreenRect{position->first, position->second, static_cast<std::int32_t>(std::min(w, max)),
                          static_cast<std::int32_t>(std::min(h, max))};
}

std::pair<float, float> screen_to_window_point(const WindowScreenRect& rect, double scale, double x, double y) {
  // The offset is taken in physical pixels before dividing: with rect.x 100 and scale 2, screen x
  // 300 gives 100.
  return {static_cast<float>((x - rect.x) / scale), static_cast<float>((y - rect.y) / scale)};
}

bool rect_contains_screen_point(const WindowScreenRect& rect, std::int32_t x, std::int32_t y) {
  const std::int64_t px = x, py = y;
  // Right and bottom edges are excluded, so a point on the seam of two adjoining displays belongs
  // to one only, and an empty rectangle holds none.
  return px >= rect.x && px < std::int64_t{rect.x} + rect.width && py >= rect.y &&
         py < std::int64_t{rect.y} + rect.height;
}

bool point_on_any_display(std::span<const DisplayInfo> displays, std::int32_t x, std::int32_t y) {
  return std::ranges::any_of(displays, [x, y](const DisplayInfo& d) {
    if (!d.known) return false;
    constexpr auto max = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    return rect_contains_screen_point({d.x, d.y, static_cast<std::int32_t>(std::min(d.width, max)),
                                       static_cast<std::int32_t>(std::min(d.height, max))},
                                      x, y);
  });
}

bool window_origin_on_screen(std::span<const DisplayInfo> displays, const std::optional<WindowPlace>& place) {
  if (!place) return true;
  const std::int64_t x = std::int64_t{place->x} + place->width / 2;
  const std::int64_t y = std::int64_t{place->y} + 16;
  // No display reaches past the 32-bit range.
  constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
  // Has to precede the narrowing casts, which would wrap a large sum to a negative coordinate.
  if (x > max || y > max) return false;
  return point_on_any_display(displays, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
}

void bring_title_bar_on_screen(Window& window, std::span<const DisplayInfo> displays, std::uint32_t width) {
  const auto position = window.outer_position();
  if (!position) return;
  if (window_origin_on_screen(displays, WindowPlace{position->first, position->second, width})) return;
  DisplayInfo target = window.current_display();
  if (!target.known && !displays.empty()) target = displays.front();
  move_window_to(window, target.x, target.y);
}

void move_window_to(Window& window, std::int32_t x, std::int32_t y) { window.set_outer_position(x, y); }

void fit_into_area(WindowAttributes& attrs, const ScreenArea& area, std::uint32_t margin) {
  // A side no longer than both margins is kept whole, as the unsigned subtraction would wrap:
  // margin 40 turns 1000 into 920 but leaves 80 alone.
  const auto room = [margin](std::uint32_t side) { return side > 2 * margin ? side - 2 * margin : side; };
  const std::uint32_t width = std::max(std::min(attrs.width, room(area.width)), attrs.min_width);
  const std::uint32_t height = std::max(std::min(attrs.height, room(area.height)), attrs.min_height);
  if (width == attrs.width && height == attrs.height) return;
  attrs.width = width;
  attrs.height = height;
  const auto centred = [](std::int32_t start, std::uint32_t side, std::uint32_t size) {
    // The minimum size can exceed the area; the offset is then 0, keeping the top-left corner at
    // the area's start.
    const std::int64_t offset = side > size ? (std::int64_t{side} - size) / 2 : 0;
    return static_cast<std::int32_t>(std::int64_t{start} + offset);
  };
  attrs.position = std::pair{centred(area.x, area.width, width), centred(area.y, area.height, height)};
}

}  // namespace quorin::platform
