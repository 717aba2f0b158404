#include "app/events/intake.h"

#include <array>

#include "ui/tabs/background_flush.h"

namespace quorin::app {

namespace {

constexpr std::array<IntakeStep, 1> kIntakeSteps{
    &take_background_results,
};

}  // namespace

bool take_background_results(AppWindow& window) {
  ui::take_arrived_results(window.ui);
  return false;
}

bool window_intake(AppWindow& window) {
  bool redraw = false;
  for (const IntakeStep step : kIntakeSteps) redraw |= step(window);
  return redraw;
}

}  // namespace quorin::app
