#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using namespace std::chrono_literals;
using quorin::testing::run_program;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

std::string uri_list_on_clipboard() {
  return run_program("/usr/bin/timeout",
                     {"5", "/usr/bin/xclip", "-o", "-selection", "clipboard", "-t", "text/uri-list"})
      .out;
}

// A phone the desktop's volume monitor shows (a test monitor standing for
// the desktop's, its files in a plain folder) is a row of This PC, the
// first by its name; opened, it lists its files, and a file copied from it
// is offered to other programs by the path the desktop serves it under. A
// file added on the phone shows once the folder is refreshed.
TEST(PortableDeviceWindow, APhoneTheDesktopMountedIsBrowsedFromThisPc) {
  if (!quorin::testing::windowed_with_clipboard()) GTEST_SKIP() << "no display, xclip or xdotool";
  TempDir home;
  home.mkdir("phone/DCIM");
  const std::filesystem::path notes = home.write("phone/notes.txt", "n");
  std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  env.push_back(std::string("GIO_EXTRA_MODULES=") + QUORIN_FAKE_DEVICE_MODULES);
  env.push_back("FAKE_DEVICE_FOLDER=" + (home.path() / "phone").string());
  env.push_back("FAKE_DEVICE_NAME=0 Phone");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {"shell:::{20d04fe0-3aea-1069-a2d8-08002b30309d}"},
                                                home.path().string(), env);
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;

  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto window_id = static_cast<::Window>(std::stoul(window));
  // Between tries, the frame that shows what the keys led to.
  const auto shown = [&] { quorin::testing::settled(display, window_id); };

  const std::string wanted = "file://" + notes.string() + "\r\n";
  std::string offered;
  // The phone may come after This PC was first listed, and its folder is
  // read off the window's thread the first time: until its last file is
  // copied, the keys go up to This PC again (nothing happens there), open
  // its first row and copy the last row (bounded).
  for (int i = 0; i < 25 && offered != wanted; ++i) {
    xdotool({"windowfocus", "--sync", window});
    xdotool({"key", "--delay", "100", "alt+Up", "alt+Up", "alt+Up", "alt+Up", "Home", "Return", "End", "ctrl+c"});
    offered = uri_list_on_clipboard();
    if (offered != wanted) shown();
  }
  ASSERT_EQ(offered, wanted);

  // What was read of the phone is kept; the refresh reads it again.
  const std::filesystem::path later = home.write("phone/z.txt", "z");
  const std::string wanted_later = "file://" + later.string() + "\r\n";
  for (int i = 0; i < 25 && offered != wanted_later; ++i) {
    xdotool({"windowfocus", "--sync", window});
    xdotool({"key", "--delay", "100", "ctrl+r", "End", "ctrl+c"});
    offered = uri_list_on_clipboard();
    if (offered != wanted_later) shown();
  }
  EXPECT_EQ(offered, wanted_later);

  XCloseDisplay(display);
  const auto closed = quorin::testing::close_program_window(running);
  EXPECT_TRUE(closed.ended) << closed.result.err;
}

}  // namespace
}  // namespace quorin::app
