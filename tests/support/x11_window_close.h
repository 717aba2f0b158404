#pragma once

#include <sys/types.h>

#include <chrono>

#include "support/run_program.h"

namespace quorin::testing {

// Finds the top-level window of a process on $DISPLAY (by its _NET_WM_PID)
// and sends it the window manager's close request, as a title-bar close
// button would. Waits up to `timeout` for the window to appear; false when
// it never did or there is no display.
bool request_window_close(pid_t pid, std::chrono::milliseconds timeout);

// Closes the program's window the way the window manager's close button
// does: the first request can arrive while the window is still being made,
// so it asks again until the program ends (ten times at most) and kills it
// when it never does. `ended` says whether it ended by itself or on request.
struct ClosedProgram {
  ProgramResult result;
  bool ended = false;
};
ClosedProgram close_program_window(RunningProgram& running);

}  // namespace quorin::testing
