#pragma once

#include <string_view>

struct SDL_Window;

namespace quorin::platform {

// Writes the window's title as UTF-8 into _NET_WM_NAME (which window
// managers show) and its icon title. SDL converts through the process
// locale, which is "C" here, and then leaves both at their first value for
// any title beyond ASCII. Nothing off X11.
void x11_set_utf8_title(SDL_Window* window, std::string_view title);

}  // namespace quorin::platform
