#include "app/app_window.h"

#include "gpu/redraw_retry.h"
#include "app/frame/redraw_pacing.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_filter.h"

namespace quorin::app {

namespace {

std::optional<Instant> delayed_rename_due(const AppWindow& w) {
  const auto& press = w.ui.pointer.delayed_folder_press;
  return press ? std::optional<Instant>(press->due) : std::nullopt;
}

}  // namespace

std::optional<Instant> next_wake_deadline(const AppWindow& w) {
  std::optional<Instant> earliest;
  for (const auto& at : {w.ui.frame.inbox.flush_again_at, w.watch_check_at, w.redraw_at, w.retry.deadline,
                         w.next_frame_at, w.next_frame_due, tooltip_wake_time(w), delayed_rename_due(w),
                         ui::filter_search_due(w.ui.sidebar->filter)}) {
    if (at && (!earliest || *at < *earliest)) earliest = at;
  }
  return earliest;
}

std::optional<Instant> earliest_wake_deadline(std::span<const std::unique_ptr<AppWindow>> windows) {
  std::optional<Instant> earliest;
  for (const auto& w : windows) {
    if (w->hidden) continue;
    const auto at = next_wake_deadline(*w);
    if (at && (!earliest || *at < *earliest)) earliest = at;
  }
  return earliest;
}

}  // namespace quorin::app
