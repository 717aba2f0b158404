#pragma once

#include "app/app.h"
#include "ui/window/frame/content_area.h"

namespace quorin::app {

// The window's area for panes (see the window room's frame).
using ui::content_rect;

// One redraw: runs the window's frame over its surfaces, then scales it to
// the device and draws and presents it.
void render_ui_frame(App& app, AppWindow& window);

}  // namespace quorin::app
