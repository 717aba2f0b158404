#pragma once

#include <SDL.h>

namespace quorin::platform {

// Hands moving the window to the X11 window manager, as a press on its
// own title bar would, while the primary button is held. False when the
// window is not on X11 or the window manager does not offer moving on a
// client's request.
bool x11_begin_move_drag(SDL_Window* window);

}  // namespace quorin::platform
