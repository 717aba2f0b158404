#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/app.h"
#include "ops/activity_notice.h"
#include "platform/window/event_loop.h"

namespace quorin::app {

// From now on a worker's wake_ui posts Wake through the proxy. Before that
// (no window yet) waking does nothing, and what workers queued meanwhile is
// collected by the first Wake after.
void install_wake_hook(std::shared_ptr<platform::EventLoopProxy> proxy);

// The App's handler of one user event: Wake collects every worker result
// that is waiting and shows it, StressToggle and DragIn serve their
// senders. With no window nothing is done; otherwise it ends with the
// per-iteration work (drain_pending).
void handle_user_event(App& app, platform::EventLoop& loop, std::uint8_t code);

// Each notice becomes one toast of the window, in order; a notice that
// shows nothing is skipped, and while the window's activity panel is open
// the panel shows the entries instead.
void show_activity_notices(AppWindow& window, const std::vector<ops::ActivityNotice>& notices);

}  // namespace quorin::app
