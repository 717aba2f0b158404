#pragma once

#include "app/app.h"
#include "platform/window/window_event.h"

namespace quorin::app {

// A mouse button pressed or released over the window: routed through the
// window's press chain; the window is drawn again when it changed.
void mouse_input(App& app, AppWindow& window, const platform::ev::MouseInput& event);

// The pointer moved (its position is already stored): an open menu
// highlights what lies under it, an active drag capture follows it, and
// otherwise the hover markers follow it; the pointer shape follows last.
void pointer_moved(App& app, AppWindow& window);

}  // namespace quorin::app
