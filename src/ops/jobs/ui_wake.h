#pragma once

#include <functional>

namespace quorin::ops {

// The application connects how a worker wakes the UI thread (posting the
// Wake event); until then waking does nothing.
void set_wake_ui(std::function<void()> wake);
void wake_ui();

}  // namespace quorin::ops
