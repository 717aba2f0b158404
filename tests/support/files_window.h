#pragma once

// GoogleTest before Xlib: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::testing {

// A running program's window as a window test drives it: its id for
// xdotool, the connection and window its pixels are read through, and its
// size.
struct FilesWindow {
  std::string id;
  Display* display = nullptr;
  ::Window window = 0;
  int width = 0;
  int height = 0;
};

// Starts `binary` on `home`/files with its home and config folder in
// `home` (the test writes config.ini first), waits until its window is
// drawn and still, lets `act` drive it and closes it as the window manager
// does; the stores are written once this returns.
inline void run_files_window(const std::string& binary, const TempDir& home,
                             const std::function<void(const FilesWindow&)>& act) {
  auto running = start_program(binary, {(home.path() / "files").string()}, home.path().string(),
                               program_home_env(home.path().string()));
  const std::string window = window_of(running.pid);
  ASSERT_FALSE(window.empty()) << finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));
  XWindowAttributes attributes;
  ASSERT_NE(XGetWindowAttributes(display, id, &attributes), 0);
  ASSERT_FALSE(settled(display, id).empty());
  act(FilesWindow{.id = window, .display = display, .window = id, .width = attributes.width,
                  .height = attributes.height});
  XCloseDisplay(display);
  const auto [result, ended] = close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace quorin::testing
