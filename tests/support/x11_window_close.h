#pragma once

#include <sys/types.h>

#include <chrono>

namespace quorin::testing {

// Finds the top-level window of a process on $DISPLAY (by its _NET_WM_PID)
// and sends it the window manager's close request, as a title-bar close
// button would. Waits up to `timeout` for the window to appear; false when
// it never did or there is no display.
bool request_window_close(pid_t pid, std::chrono::milliseconds timeout);

}  // namespace quorin::testing
