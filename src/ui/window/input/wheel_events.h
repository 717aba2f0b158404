#pragma once

#include "app/app.h"
#include "platform/window/window_event.h"

namespace quorin::app {

// A wheel or trackpad scroll over the window, routed to what lies under the
// pointer; the window is drawn again when something moved.
void mouse_wheel(App& app, AppWindow& window, const platform::ev::MouseWheel& event);

// A trackpad pinch over the window.
void pinch(App& app, AppWindow& window, const platform::ev::Pinch& event);

}  // namespace quorin::app
