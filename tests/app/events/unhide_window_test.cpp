// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::run_program;
using quorin::testing::settled;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// The first row of a details list at the default metrics and scale 1 (see
// the pointer click test).
constexpr int kFirstRowX = quorin::testing::kSidebarRoom + 80;
constexpr int kFirstRowY = 97;

// With *.log hidden and everything shown, "Unhide" on a.log (the first row)
// adds a rule showing it in its folder, and that rule is in config.ini
// after the window is closed, so a.log stays visible at the next start.
TEST(UnhideWindow, TheShowRuleOfUnhideIsSavedAtExit) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  home.write("files/a.log", "x");
  home.write("files/a.txt", "x");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\nhide_patterns = *.log\nvisibility_mode = 2\n");
  const std::string folder = (home.path() / "files").string();
  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));
  ASSERT_FALSE(settled(display, id).empty());

  xdotool({"windowfocus", "--sync", window, "mousemove", "--window", window, std::to_string(kFirstRowX),
           std::to_string(kFirstRowY), "click", "3"});
  xdotool({"key", "slash"});
  xdotool({"type", "--delay", "50", "unhide"});
  xdotool({"key", "Return"});
  // The toast that says so keeps counting down, so the picture need not
  // hold still: this only gives the window its time.
  (void)settled(display, id);

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  const std::string config = quorin::testing::read_file(home.path() / "cfg/quorin/config.ini");
  EXPECT_NE(config.find("hide_rule = show-here|a.log|" + folder + "\n"), std::string::npos) << config;
}

}  // namespace
}  // namespace quorin::app
