#include "app/frame/draw_marks.h"

#include <chrono>
#include <cstdio>

#include "ui/window/frame/ui_deadlines.h"

namespace quorin::app {

namespace {

// What the interface does within this time still belongs to the input
// that came before: a tip rising, a load's overlay, a debounced filter.
constexpr auto kMotionHorizon = std::chrono::seconds(1);

}  // namespace

void watch_draw_marks(App& app, AppWindow& window) {
  if (!platform::draw_probe_wanted()) return;
  auto proxy = app.proxy;
  auto probe = platform::watch_draw_marks(
      *window.window, [proxy] { proxy->send(static_cast<std::uint8_t>(UserEvent::DrawMark)); });
  if (!probe) {
    std::fprintf(stderr, "[probe] %s\n", probe.error().c_str());
    return;
  }
  window.draw_probe = std::move(*probe);
}

bool window_in_motion(const AppWindow& w, Instant now) {
  // The age texts' repaint (`redraw_at`) follows the clock, not the input.
  if (w.next_frame_at || w.next_frame_due || w.retry.deadline) return true;
  // A listing on its way is drawn when it lands.
  if (ui::any_active_tab_loading(w.ui)) return true;
  const auto interface_due = ui::ui_wake_deadline(w.ui);
  return interface_due && *interface_due <= now + kMotionHorizon;
}

void answer_draw_mark(AppWindow& w, Instant now) {
  if (w.draw_probe && w.draw_probe->asked() && !window_in_motion(w, now)) w.draw_probe->answer_if_settled();
}

void answer_draw_marks(std::span<const std::unique_ptr<AppWindow>> windows, Instant now) {
  for (const auto& w : windows) answer_draw_mark(*w, now);
}

}  // namespace quorin::app
