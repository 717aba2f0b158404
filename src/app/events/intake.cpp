#include "app/events/intake.h"

#include <array>

#include "app/events/watch_intake.h"
#include "base/channel.h"

namespace quorin::app {

namespace {

bool watch_notices(AppWindow& window, const fs::TabContext&) { return rearm_noticed_folders(window.ui); }
bool folder_images(AppWindow& window, const fs::TabContext&) { return take_folder_images(window.ui); }
bool watch_reports(AppWindow& window, const fs::TabContext& ctx) { return apply_watch_reports(window.ui, ctx); }

// Folder notices first, so their re-check is queued early; the reports of
// the poller last of the watching, as they reload panes.
constexpr std::array<IntakeStep, 5> kIntakeSteps{
    &watch_notices, &folder_images, &watch_reports, &child_loads_waiting, &background_listings_waiting,
};

template <typename T>
bool holds_messages(const base::ChannelPtr<T>& channel) {
  return channel && channel->size() > 0;
}

}  // namespace

bool child_loads_waiting(AppWindow& window, const fs::TabContext&) {
  return holds_messages(window.ui.frame.loads.children);
}

bool background_listings_waiting(AppWindow& window, const fs::TabContext&) {
  return holds_messages(window.ui.frame.loads.listings);
}

bool window_intake(AppWindow& window, const fs::TabContext& ctx) {
  bool redraw = false;
  for (const IntakeStep step : kIntakeSteps) redraw |= step(window, ctx);
  return redraw;
}

}  // namespace quorin::app
