// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::Pixels;
using quorin::testing::run_program;
using quorin::testing::settled;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// The first row of a details list at the default metrics and scale 1 (see
// the pointer click test): y 86..108, its name 54 px in.
using quorin::testing::kFirstRowX;
using quorin::testing::kFirstRowY;

std::optional<std::string> clipboard_text() {
  const auto read = run_program("/usr/bin/timeout", {"5", "/usr/bin/xclip", "-selection", "clipboard", "-o"});
  if (read.status != 0) return std::nullopt;
  return read.out;
}

// Right click a file, press the search key "/" and type "co": the search shows it and the list
// narrows; Control+A and Backspace empty the search and bring every item
// back (the window shows exactly what it showed before the typing). Then
// "path" highlights Copy Path, which Enter runs: the path reaches the
// desktop clipboard.
TEST(MenuSearchWindow, TypingNarrowsTheMenuAndSelectAllWithBackspaceEmptiesIt) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xclip"}).status != 0) GTEST_SKIP() << "no xclip";
  TempDir home;
  home.write("files/alpha.txt", "x");
  const std::string file = (home.path() / "files/alpha.txt").string();
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(),
                                                quorin::testing::program_home_env_without_quick_bar(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));

  xdotool({"windowfocus", "--sync", window, "mousemove", "--window", window, std::to_string(kFirstRowX),
           std::to_string(kFirstRowY), "click", "3"});
  // Letters are the items' accelerators until the search key is pressed.
  xdotool({"key", "slash"});
  const Pixels opened = settled(display, id);
  ASSERT_FALSE(opened.empty());

  xdotool({"type", "--delay", "50", "co"});
  const Pixels searched = settled(display, id);
  EXPECT_NE(searched, opened) << "the search and the narrowed list show";

  xdotool({"key", "--delay", "50", "ctrl+a", "BackSpace"});
  EXPECT_EQ(settled(display, id), opened) << "the search is empty and every item is back";

  xdotool({"type", "--delay", "50", "path"});
  xdotool({"key", "Return"});
  std::optional<std::string> copied;
  quorin::testing::within(std::chrono::seconds(5), [&] {
    copied = clipboard_text();
    return copied == file;
  });
  EXPECT_EQ(copied, file);

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
