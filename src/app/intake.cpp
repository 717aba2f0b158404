/*
 * Runs each intake step on a window and reports whether any asks for a redraw.
 */
#include "app/intake.h"

#include <array>

namespace quorin::app {

namespace {

constexpr std::array<IntakeStep, 1> kIntakeSteps{
    &background_listings_waiting,
};

}  // namespace

bool background_listings_waiting(AppWindow& window) {
  const auto& listings = window.ui.frame.loads.listings;
  return listings && listings->size() > 0;
}

bool window_intake(AppWindow& window) {
  bool redraw = false;
  // The |= does not short-circuit, so later steps still run after one returns true.
  for (const IntakeStep step : kIntakeSteps) redraw |= step(window);
  return redraw;
}

}  // namespace quorin::app
