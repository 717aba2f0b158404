// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::pixel_row;
using quorin::testing::run_program;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// The first row of a details list at the default metrics and scale 1 (see
// the pointer click test).
using quorin::testing::kFirstRowX;
using quorin::testing::kFirstRowY;

using quorin::testing::within;

// Copying a file twice stacks two toasts at the bottom centre, the newer
// below. With the pointer resting on one, neither expires; once it leaves
// they time out and the window shows what it showed before.
TEST(ToastWindow, TwoCopiesStackTwoToastsThatThePointerHolds) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  home.write("files/alpha.txt", "x");
  // The shortest toast times: a copy's toast stays 1.56 s and fades 0.22 s.
  home.write("cfg/quorin/config.ini", "toast_ttl = 0\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(),
                                                quorin::testing::program_home_env_without_quick_bar(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));
  XWindowAttributes attributes;
  ASSERT_NE(XGetWindowAttributes(display, id, &attributes), 0);
  const int cx = attributes.width / 2;
  // Middles of the newest toast (bottom 28 px up, 34 high) and the one
  // above it (8 px higher still); their frames are at least 120 px wide.
  const int newest_y = attributes.height - 45;
  const int older_y = attributes.height - 87;
  const auto strip = [&](int y) { return pixel_row(display, id, y, cx - 50, cx + 50); };

  xdotool({"windowfocus", "--sync", window, "mousemove", "--window", window, std::to_string(kFirstRowX),
           std::to_string(kFirstRowY), "click", "1"});
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
  const auto newest_before = strip(newest_y);
  const auto older_before = strip(older_y);
  ASSERT_FALSE(newest_before.empty());

  xdotool({"key", "--delay", "150", "ctrl+c", "ctrl+c"});
  EXPECT_TRUE(within(std::chrono::seconds(2), [&] {
    return strip(newest_y) != newest_before && strip(older_y) != older_before;
  })) << "two toasts show, one above the other";

  xdotool({"mousemove", "--window", window, std::to_string(cx), std::to_string(newest_y)});
  // Real time: longer than both toasts would live unhovered.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_NE(strip(older_y), older_before) << "the older toast stays while the pointer rests on the newer";
  EXPECT_NE(strip(newest_y), newest_before) << "the hovered toast stays";

  xdotool({"mousemove", "--window", window, std::to_string(kFirstRowX), std::to_string(kFirstRowY)});
  EXPECT_TRUE(within(std::chrono::seconds(5), [&] {
    return strip(newest_y) == newest_before && strip(older_y) == older_before;
  })) << "both toasts went once the pointer left";

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
