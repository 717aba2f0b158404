// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::Pixels;
using quorin::testing::run_program;
using quorin::testing::settled;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// The name column's right edge in the details header of a 900-px window at
// the default metrics and scale 1, its sidebar closed: the columns are
// fitted to the 896-px pane, which gives the name column about 253 px, and
// its edge lies 6 px right of it.
constexpr int kNameEdgeX = 273;
constexpr int kHeaderY = 75;

void press_edge(const std::string& window, int clicks) {
  xdotool({"mousemove", "--window", window, std::to_string(kNameEdgeX), std::to_string(kHeaderY), "click", "--repeat",
           std::to_string(clicks), "--delay", "120", "1"});
}

// A single press on the name column's edge only arms a resize; a double
// click fits the column to its short names, which moves every column to
// its right.
TEST(ColumnFitWindow, ADoubleClickOnAHeaderEdgeFitsTheColumn) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  for (const char* name : {"files/one.txt", "files/two.txt"}) home.write(name, "x");
  // A folder among them keeps the count columns beside the name.
  home.mkdir("files/sub");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(),
                                                quorin::testing::program_home_env_without_quick_bar(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));

  xdotool({"windowfocus", "--sync", window, "key", "ctrl+b"});  // the sidebar closes
  ASSERT_FALSE(settled(display, id).empty());
  press_edge(window, 1);
  // A press elsewhere breaks the double-click chain of the edge.
  xdotool({"mousemove", "--window", window, "600", "500", "click", "1"});
  const Pixels pressed = settled(display, id);
  ASSERT_FALSE(pressed.empty());

  press_edge(window, 2);
  xdotool({"mousemove", "--window", window, "600", "500"});
  EXPECT_NE(settled(display, id), pressed) << "the double click fitted the name column";

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
