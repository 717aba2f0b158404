#pragma once

#include <functional>
#include <string>

namespace quorin::platform {

// The signals that ask a program to end its session: SIGINT (Ctrl+C in a
// terminal), SIGTERM (`kill`, the desktop logging out) and SIGHUP (the
// terminal or the session went away). Each one received is handed to
// `on_signal` with its number, on a thread of the watcher's own, so the
// caller can quit the normal way (stores written) instead of being killed
// in the middle. Installed once per process; a later call only replaces
// the callback. False when the handlers or the thread could not be set up.
bool watch_quit_signals(std::function<void(int)> on_signal);

// "SIGINT", "SIGTERM", "SIGHUP", "quit request" for 0 (a quit that named
// no signal), else "signal N".
std::string quit_signal_name(int signal);

}  // namespace quorin::platform
