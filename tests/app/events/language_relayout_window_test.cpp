// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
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

using quorin::testing::pixel_row;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// The sidebar's picture: every fourth row of its width, below the top band.
std::vector<std::vector<unsigned long>> sidebar_picture(Display* display, ::Window window, int height) {
  std::vector<std::vector<unsigned long>> rows;
  for (int y = 40; y < height - 8; y += 4) rows.push_back(pixel_row(display, window, y, 4, quorin::testing::kSidebarRoom - 12));
  return rows;
}

// Choosing another language in the settings re-shapes what is already
// open: the sidebar's section titles read in German once the palette is
// closed again.
TEST(LanguageRelayoutWindow, ChoosingGermanRetitlesTheOpenSidebar) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (quorin::testing::run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) {
    GTEST_SKIP() << "no xdotool";
  }
  TempDir home;
  home.write("files/alpha.txt", "x");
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

  xdotool({"windowfocus", "--sync", window});
  quorin::testing::settled(display, id);
  const auto english = sidebar_picture(display, id, attributes.height);
  ASSERT_FALSE(english.front().empty());

  // The settings' Language row opens its list on Enter; the second entry
  // is German.
  xdotool({"key", "--delay", "200", "ctrl+comma"});
  xdotool({"type", "--delay", "30", "Language"});
  xdotool({"key", "--delay", "300", "Return", "Down", "Return", "Escape"});
  quorin::testing::settled(display, id);
  EXPECT_NE(sidebar_picture(display, id, attributes.height), english) << "the sidebar still reads in English";

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  // The language stays chosen for the next start.
  EXPECT_NE(quorin::testing::read_file(home.path() / "cfg/quorin/config.ini").find("language = de"), std::string::npos);
}

}  // namespace
}  // namespace quorin::app
