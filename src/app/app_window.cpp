/*
 * Folds the deadlines kept by each window into the one instant the event loop sleeps until, and
 * records focus changes.
 */
#include "app/app_window.h"

#include "ui/window/frame/ui_deadlines.h"

namespace quorin::app {

bool set_window_focused(AppWindow& window, bool focused) {
  // A repeated report of the same focus state stops here and costs no redraw.
  if (window.focused == focused) return false;
  window.focused = focused;
  window.window->request_redraw();
  return true;
}

std::optional<Instant> next_wake_deadline(const AppWindow& w) {
  std::optional<Instant> earliest;
  for (const auto& at : {ui::ui_wake_deadline(w.ui), w.watch_check_at, w.redraw_at, w.retry.deadline,
                         w.next_frame_at, w.next_frame_due}) {
    // Unset deadlines are skipped: from none, 5 s and 3 s, the result is 3 s.
    if (at && (!earliest || *at < *earliest)) earliest = at;
  }
  return earliest;
}

std::optional<Instant> earliest_wake_deadline(std::span<const std::unique_ptr<AppWindow>> windows) {
  std::optional<Instant> earliest;
  for (const auto& w : windows) {
    // Even an overdue deadline of a hidden window is left out.
    if (w->hidden) continue;
    const auto at = next_wake_deadline(*w);
    if (at && (!earliest || *at < *earliest)) earliest = at;
  }
  return earliest;
}

}  // namespace quorin::app
