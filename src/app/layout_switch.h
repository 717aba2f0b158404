#pragma once

#include <cstddef>

#include "platform/window/event_loop.h"

namespace quorin::app {

struct App;

// A window's request for a saved layout (its index in the library): the
// other window already showing it is raised, else this window switches to
// it. Nothing for a window or index that is gone.
void switch_window_layout(App& app, platform::WindowId window, std::size_t layout);

// Every window whose layout changed, or whose layout the library renamed
// or removed, shows its title anew.
void refresh_window_titles(App& app);

}  // namespace quorin::app
