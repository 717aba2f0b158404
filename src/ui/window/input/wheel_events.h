#pragma once

#include "platform/window/window_event.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// A wheel or trackpad scroll over the window, routed to what lies under the
// pointer; the window is drawn again when something moved.
void window_mouse_wheel(const WindowContext& w, const platform::ev::MouseWheel& event);

// A trackpad pinch over the window.
void window_pinch(const WindowContext& w, const platform::ev::Pinch& event);

}  // namespace quorin::ui
