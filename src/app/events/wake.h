#pragma once

#include <cstdint>
#include <memory>

#include "app/app.h"
#include "platform/window/event_loop.h"

namespace quorin::app {

// From now on a worker's wake_ui posts Wake through the proxy. Before that
// (no window yet) waking does nothing; what workers queued meanwhile is
// collected by the Wake posted here.
void install_wake_hook(std::shared_ptr<platform::EventLoopProxy> proxy);

// The App's handler of one user event: Wake collects every worker result
// that is waiting and shows it, StressToggle, DragIn and VolumesChanged
// serve their senders. With no window nothing is done; otherwise it ends with the
// per-iteration work (drain_pending).
void handle_user_event(App& app, platform::EventLoop& loop, std::uint8_t code);

}  // namespace quorin::app
