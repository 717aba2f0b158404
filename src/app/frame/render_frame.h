#pragma once

#include "app/app.h"

namespace quorin::app {

// One redraw: runs the window's frame over its surfaces, then scales it to
// the device and draws and presents it.
void render_ui_frame(App& app, AppWindow& window);

}  // namespace quorin::app
