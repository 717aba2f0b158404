#include "app/intake.h"

#include <array>

namespace quorin::app {

namespace {

constexpr std::array<IntakeStep, 1> kIntakeSteps{
    &frame_results_may_wait,
};

}  // namespace

bool frame_results_may_wait(AppWindow&) { return true; }

bool window_intake(AppWindow& window) {
  bool redraw = false;
  for (const IntakeStep step : kIntakeSteps) redraw |= step(window);
  return redraw;
}

}  // namespace quorin::app
