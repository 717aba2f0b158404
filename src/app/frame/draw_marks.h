#pragma once

#include <memory>
#include <span>

#include "app/app.h"
#include "app/app_window.h"

namespace quorin::app {

// Under a window test (platform::draw_probe_wanted), gives the window a
// probe that answers the test's marks; a window keeps working without one
// when it cannot be made (the test then waits in vain and says so).
void watch_draw_marks(App& app, AppWindow& window);

// Whether the window still has a frame coming without new input: a frame
// asked for or held back, a failed present to retry, a shown tab waiting
// for its listing, or something of the interface (a tip, a load's
// overlay, a pending rename) due within a second.
bool window_in_motion(const AppWindow& window, Instant now);

// The window answers the mark a test set on it when it is at rest. Run
// after a frame that left nothing in motion: a window whose toast counts
// down draws on and never reaches the loop's sleep.
void answer_draw_mark(AppWindow& window, Instant now);

// Run where the loop is about to sleep: every window at rest answers the
// mark a test set on it.
void answer_draw_marks(std::span<const std::unique_ptr<AppWindow>> windows, Instant now);

}  // namespace quorin::app
