// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using Clock = std::chrono::steady_clock;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// The band right of the sidebar toggle and below it, where its tooltip
// opens: x 90 … 180, y 2 … 150. The toggle itself (x 42 … 82) is left out,
// so its own hover light does not count.
std::vector<unsigned long> band(Display* display, ::Window window) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, window, 90, 2, 90, 148, AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return pixels;
}

// A rest on the sidebar toggle shows "Show / Hide Sidebar" once the
// pointer has stayed 0.35 s: a tenth of a second in, the band under it is
// as it was; a second in, the tooltip has drawn over it.
TEST(SidebarTooltipWindow, ARestOnTheToggleShowsItsTipAfterTheDelayAndNotBefore) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
  ASSERT_NE(connection, nullptr);
  Display* display = connection.get();
  TempDir home;
  home.mkdir("files");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(), quorin::testing::home_env(home));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  const auto id = static_cast<::Window>(std::stoul(window));
  // The pointer rests in the empty folder first, away from every tip.
  xdotool({"mousemove", "--window", window, "600", "500"});
  ASSERT_FALSE(quorin::testing::settled(display, id).empty());
  const std::vector<unsigned long> before = band(display, id);
  ASSERT_FALSE(before.empty());

  const Clock::time_point moved = Clock::now();
  xdotool({"mousemove", "--window", window, "62", "14"});
  std::this_thread::sleep_until(moved + std::chrono::milliseconds(100));
  const std::vector<unsigned long> early = band(display, id);
  const auto early_at = Clock::now() - moved;
  // A loaded machine may read too late to say anything about "before".
  if (early_at < std::chrono::milliseconds(300)) {
    EXPECT_EQ(early, before) << "the tip showed before its delay";
  }

  std::this_thread::sleep_until(moved + std::chrono::milliseconds(1200));
  ASSERT_FALSE(quorin::testing::settled(display, id).empty());
  EXPECT_NE(band(display, id), before) << "no tip after the delay";

  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
