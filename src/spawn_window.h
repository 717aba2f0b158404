#pragma once

#include <optional>
#include <string>

#include "app.h"

namespace quorin::app {

// What a new window shows: a location (the start page when none) and,
// optionally, an item in it to select.
struct WindowRequest {
  std::optional<std::string> location;
  std::optional<std::string> item;
};

// Makes one window: hidden at first, on the warmed-up GPU device or one of
// its own, with its UI state and its first frame, then shown. False when the
// window or its GPU surface could not be made (nothing is added then).
bool spawn_window(App& app, platform::EventLoop& loop, const WindowRequest& request);

// Makes the window visible, maximised when its saved geometry asked for it
// (that request is used up here, at the first showing).
void show_window(AppWindow& window);

// Brings a window to the front and asks for a frame.
void raise_window(AppWindow& window);

// Makes the window's display the current one for every size computed next.
void make_display_current(const AppWindow& window);

}  // namespace quorin::app
