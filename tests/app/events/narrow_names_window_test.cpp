// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::pixel_row;
using quorin::testing::run_program;
using quorin::testing::settled;
using quorin::testing::TempDir;

// In a 600-px window at scale 1 with the quick bar off, the details rows
// start 97 px down (row middles 22 px apart), and a row's name starts
// 12 + 42 px into the list right of the open sidebar; the first 20 px of
// it lie inside the narrowest name column the columns could leave it.
constexpr int kFirstRowMiddle = 97;
constexpr int kRowPitch = 22;
constexpr int kNameX = quorin::testing::kSidebarRoom + 56;
constexpr int kNameSpan = 18;

// How many pixels of the first letters of a row's name differ from the
// row's own background, over the height of the text.
int ink_in_name(Display* display, ::Window window, int middle) {
  int ink = 0;
  for (int y = middle - 5; y <= middle + 4; ++y) {
    const auto background = pixel_row(display, window, y, kNameX - 40, kNameX - 39);
    const auto text = pixel_row(display, window, y, kNameX, kNameX + kNameSpan);
    if (background.empty()) return -1;
    ink += static_cast<int>(std::ranges::count_if(text, [&](unsigned long p) { return p != background[0]; }));
  }
  return ink;
}

// A window 600 px wide, its sidebar open, shows every file's name: the
// columns that would crowd the name out give it their room.
TEST(NarrowNamesWindow, EveryRowShowsItsNameAt600By450) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  for (const char* name : {"alpha report.txt", "beta notes.md", "delta budget.ods", "epsilon.pdf", "gamma.txt"}) {
    home.write(std::string("files/") + name, "x");
  }
  auto running = quorin::testing::start_program(
      QUORIN_BINARY, {"--window-size=600x450", (home.path() / "files").string()}, home.path().string(),
      quorin::testing::program_home_env_without_quick_bar(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));
  ASSERT_FALSE(settled(display, id).empty());

  for (int row = 0; row < 5; ++row) {
    EXPECT_GT(ink_in_name(display, id, kFirstRowMiddle + row * kRowPitch), 10) << "row " << row << " shows its name";
  }
  // Below the last row nothing is drawn there.
  EXPECT_EQ(ink_in_name(display, id, kFirstRowMiddle + 6 * kRowPitch), 0);

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
