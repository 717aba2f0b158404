#pragma once

#include "app/app.h"
#include "platform/window_event.h"

namespace quorin::app {

// A mouse button pressed or released over the window: routed through the
// window's press chain; the window is drawn again when it changed.
void mouse_input(App& app, AppWindow& window, const platform::ev::MouseInput& event);

// The pointer moved (its position is already stored): an open menu
// highlights what lies under it and an active drag capture follows it.
void pointer_moved(App& app, AppWindow& window);

// The pointer moved from (old_x, old_y): the top band's controls and the
// quick bar are drawn again when what lies under the pointer changed.
void refresh_top_band_hover(AppWindow& window, double old_x, double old_y);

}  // namespace quorin::app
