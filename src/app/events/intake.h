#pragma once

#include "app/app_window.h"

namespace quorin::app {

// What a window's workers left for it, looked at on every wake-up in a
// fixed order. Each step takes what it can without waiting and reports
// whether the window must be redrawn; a result the frame applies itself
// only asks for that frame.
using IntakeStep = bool (*)(AppWindow& window);

// Results the frame lands have come back (sub-folder loads, listings of
// slow locations), so the window is drawn.
bool child_loads_waiting(AppWindow& window);
bool background_listings_waiting(AppWindow& window);

// True when some step needs the window redrawn.
bool window_intake(AppWindow& window);

}  // namespace quorin::app
