/*
 * Runs a window's intake steps in table order and merges their redraw answers; |= still calls a
 * step after an earlier one asked for a redraw.
 */
#include "app/events/intake.h"

#include <array>

#include "ui/tabs/background_flush.h"

namespace quorin::app {

namespace {

constexpr std::array<IntakeStep, 2> kIntakeSteps{
    &take_background_results,
    &take_search_results,
};

}  // namespace

bool take_background_results(AppWindow& window) {
  ui::take_arrived_results(window.ui);
  // Asks for no redraw, whatever arrived.
  return false;
}

bool take_search_results(AppWindow& window) { return window.ui.name_search.take_messages(); }

bool window_intake(AppWindow& window) {
  bool redraw = false;
  for (const IntakeStep step : kIntakeSteps) redraw |= step(window);
  return redraw;
}

}  // namespace quorin::app
