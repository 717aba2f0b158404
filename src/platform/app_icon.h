#pragma once

#include <optional>

#include "platform/window/event_loop.h"
#include "platform/window/rgba_image.h"

namespace quorin::platform {

// The icon built into the program, decoded; none if the bytes do not decode.
std::optional<RgbaImage> app_icon_image();

// Gives the window the application icon (what task bars and window
// switchers show). Does nothing when the icon does not decode.
void set_app_icon(Window& window);

}  // namespace quorin::platform
