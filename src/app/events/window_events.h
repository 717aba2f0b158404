#pragma once

#include "app/app.h"
#include "platform/window/event_loop.h"
#include "platform/window/window_event.h"

namespace quorin::app {

// The one way a window's events reach its UI: handles the event by its
// kind, then carries out the deferred requests UI code left in the window's
// state. Window work (closing, quitting) is queued on the App, never done
// here.
void handle_window_event(App& app, platform::EventLoop& loop, AppWindow& window, platform::WindowEvent& event);

// A new physical size: a usable one configures the surface and draws at
// once; a zero size or a minimised window only marks the size unusable.
void window_resized(App& app, AppWindow& window, std::uint32_t width, std::uint32_t height);

// Brings the window to a logical size, un-zooming it first; a window whose
// top edge would then lie on no display moves to its display's corner.
void apply_window_size(App& app, platform::EventLoop& loop, AppWindow& window, float width, float height);

}  // namespace quorin::app
