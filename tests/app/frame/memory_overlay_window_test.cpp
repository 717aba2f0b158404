// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::pixel_row;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::within;
using quorin::testing::xdotool;

// "Show Memory Usage" switched in the settings, then the settings closed.
void toggle_show_memory(const std::string& window) {
  xdotool({"windowfocus", "--sync", window, "key", "ctrl+comma"});
  xdotool({"type", "--delay", "20", "Show Memory Usage"});
  xdotool({"key", "--delay", "200", "Return", "Escape"});
}

// The memory figures sit in a box at the bottom left, above the readout's
// place: three lines ("Preview VRAM", "Text Cache", "Process") make it 61 px
// high, its bottom 40 px above the window's. Switched off the box goes, and
// it comes back as it was when switched on again.
TEST(MemoryOverlayWindow, TheFiguresShowWhileSwitchedOn) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "x");
  home.write("cfg/quorin/config.ini", "language = en\nquickbar_layout = off\nshow_memory = true\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));
  XWindowAttributes attributes;
  ASSERT_NE(XGetWindowAttributes(display, id, &attributes), 0);
  ASSERT_FALSE(quorin::testing::settled(display, id).empty());
  // Through the first line, "Preview VRAM 0/160 MB", which stays as it is.
  const int first_line = attributes.height - 40 - 61 + 12;
  const auto strip = [&] { return pixel_row(display, id, first_line, 12, 160); };
  const std::vector<unsigned long> shown = strip();
  ASSERT_FALSE(shown.empty());

  // Compared once the settings have faded out.
  toggle_show_memory(window);
  (void)quorin::testing::settled(display, id);
  EXPECT_NE(strip(), shown) << "the box went";
  toggle_show_memory(window);
  EXPECT_TRUE(within(std::chrono::seconds(5), [&] { return strip() == shown; })) << "the box is back";

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
