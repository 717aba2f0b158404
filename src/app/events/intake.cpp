#include "app/events/intake.h"

#include <array>

#include "base/channel.h"

namespace quorin::app {

namespace {

constexpr std::array<IntakeStep, 2> kIntakeSteps{
    &child_loads_waiting,
    &background_listings_waiting,
};

template <typename T>
bool holds_messages(const base::ChannelPtr<T>& channel) {
  return channel && channel->size() > 0;
}

}  // namespace

bool child_loads_waiting(AppWindow& window) { return holds_messages(window.ui.frame.loads.children); }

bool background_listings_waiting(AppWindow& window) { return holds_messages(window.ui.frame.loads.listings); }

bool window_intake(AppWindow& window) {
  bool redraw = false;
  for (const IntakeStep step : kIntakeSteps) redraw |= step(window);
  return redraw;
}

}  // namespace quorin::app
