#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace quorin::platform {

// Where the pointer is on the screen, asked of the X server through the
// window's connection. SDL's global pointer state is a copy it refreshes
// only on the raw pointer events it happens to get, which a pointer moved
// while a button holds it grabbed need not send: a tab dragged out of a
// window then seemed to stay where the drag began. None when the window is
// not on X11 or the pointer is on another screen.
std::optional<std::pair<std::int32_t, std::int32_t>> x11_pointer_screen_position(SDL_Window* window);

}  // namespace quorin::platform
