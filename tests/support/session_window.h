#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace quorin::testing {

// A running program's window as the window tests drive it: its id for
// xdotool, a reader of its pixel rows and a wait for the next still picture.
struct SessionWindow {
  std::string id;
  std::function<std::vector<unsigned long>(int y, int x0, int x1)> row;
  std::function<void()> settle;
};

// Starts `binary` with `home` holding `session` as its session.ini (and a
// config.ini without the quick bar), closes its sidebar with Ctrl+B, waits
// until it is drawn and still, lets `act` drive it and closes it as the
// window manager does.
void run_session_window(const std::string& binary, const TempDir& home, const std::string& session,
                        const std::function<void(const SessionWindow&)>& act);

}  // namespace quorin::testing
