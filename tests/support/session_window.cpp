/*
 * Runs a program on prepared files and hands its window to a test's callback. The files are
 * written before the start, so the program finds them as it comes up. The X connection opened here
 * serves both the pixel reads and the waits, while keys go through xdotool. Closing comes last and
 * must end the program.
 */
#include "support/session_window.h"

// GoogleTest before Xlib: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "support/run_program.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::testing {

void run_session_window(const std::string& binary, const TempDir& home, const std::string& session,
                        const std::function<void(const SessionWindow&)>& act) {
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  home.write("cfg/quorin/session.ini", session);
  auto running = start_program(binary, {}, home.path().string(), program_home_env(home.path().string()));
  const std::string window = window_of(running.pid);
  ASSERT_FALSE(window.empty()) << finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));
  xdotool({"windowfocus", "--sync", window, "key", "ctrl+b"});
  ASSERT_FALSE(settled(display, id).empty());
  // Both lambdas capture `display` and `id` by reference, so `act` must not keep the
  // SessionWindow: the connection closes right after it returns.
  act(SessionWindow{.id = window,
                    .row = [&](int y, int x0, int x1) { return pixel_row(display, id, y, x0, x1); },
                    .settle = [&] { settled(display, id); }});
  XCloseDisplay(display);
  const auto [result, ended] = close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace quorin::testing
