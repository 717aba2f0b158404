// Where a window restored from the session appears: at its saved place while
// its title bar lands on a screen, else where a new window goes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::ScreenPlace;
using quorin::testing::TempDir;

// Starts the program on a session whose one window was saved at (x, y),
// 800 × 600, and reads where its window shows.
std::optional<ScreenPlace> restored_at(int x, int y) {
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/session.ini", "schema 2\nwindow " + std::to_string(x) + " " + std::to_string(y) +
                                           " 800 600 0\nfocused 0\nL 0 1\nT list name asc mixed " +
                                           (home.path() / "files").string() + "\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {}, home.path().string(), quorin::testing::home_env(home));
  const std::string window = quorin::testing::window_of(running.pid);
  std::optional<ScreenPlace> place;
  if (!window.empty()) {
    place = quorin::testing::window_place(window);
    quorin::testing::quit_with_control_q(running, window);
  }
  const auto result = quorin::testing::finish_program(running);
  EXPECT_FALSE(window.empty()) << result.err;
  return place;
}

// A window saved with its title bar's middle just past the right edge of
// the last screen comes back on the screen; one saved on the screen comes
// back where it was.
TEST(RestoredPlaceWindow, ATitleBarOffTheLastScreenComesBackOnIt) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  const std::optional<std::pair<int, int>> screen = quorin::testing::display_size();
  ASSERT_TRUE(screen);
  const auto [screen_width, screen_height] = *screen;

  // (x + 800 / 2, y + 16) is (screen width, 116): one pixel off the screen.
  const std::optional<ScreenPlace> off = restored_at(screen_width - 400, 100);
  ASSERT_TRUE(off);
  const int title_x = off->x + off->width / 2;
  EXPECT_GE(title_x, 0);
  EXPECT_LT(title_x, screen_width);
  EXPECT_GE(off->y + 16, 0);
  EXPECT_LT(off->y + 16, screen_height);

  const std::optional<ScreenPlace> on = restored_at(screen_width - 401, 100);
  ASSERT_TRUE(on);
  EXPECT_EQ(on->x, screen_width - 401);
  EXPECT_EQ(on->y, 100);
  EXPECT_EQ(on->width, 800);
}

}  // namespace
}  // namespace quorin::app
