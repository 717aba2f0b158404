// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::windows_of;
using quorin::testing::xdotool;
using Point = std::pair<int, int>;

// With the sidebar closed the first tab of a strip starts at x 88; its
// middle row is y 17.
constexpr int kFirstTabX = 100;
constexpr int kTabY = 17;

// Where a window's client area sits on the screen; none when it is gone.
std::optional<Point> window_origin(const std::string& window) {
  const std::string out = xdotool({"getwindowgeometry", window}).out;
  int x = 0, y = 0;
  const std::size_t at = out.find("Position: ");
  if (at == std::string::npos || std::sscanf(out.c_str() + at, "Position: %d,%d", &x, &y) != 2) return std::nullopt;
  return Point{x, y};
}

// Polls for up to ten seconds until the process shows `count` windows.
std::vector<std::string> wait_for_windows(int pid, std::size_t count) {
  std::vector<std::string> ids;
  quorin::testing::within(std::chrono::seconds(10), [&] {
    ids = windows_of(pid, false);
    return ids.size() == count;
  });
  return ids;
}

// Presses at a screen point, moves in steps to another and lets go there.
void drag_on_screen(Point from, Point to) {
  const auto at = [](Point p) { return std::vector<std::string>{std::to_string(p.first), std::to_string(p.second)}; };
  std::vector<std::string> args{"mousemove"};
  for (const auto& s : at(from)) args.push_back(s);
  args.insert(args.end(), {"sleep", "0.2", "mousedown", "1", "sleep", "0.1"});
  for (int step = 1; step <= 4; ++step) {
    const Point p{from.first + (to.first - from.first) * step / 4, from.second + (to.second - from.second) * step / 4};
    args.push_back("mousemove");
    for (const auto& s : at(p)) args.push_back(s);
    args.insert(args.end(), {"sleep", "0.1"});
  }
  args.insert(args.end(), {"sleep", "0.2", "mouseup", "1"});
  xdotool(args, 20);
}

std::size_t tab_lines(const std::string& session) {
  std::istringstream lines(session);
  std::size_t n = 0;
  for (std::string line; std::getline(lines, line);) n += line.starts_with("T ") ? 1 : 0;
  return n;
}

// A tab dragged out of a two-tab window and let go over the desktop opens a
// window whose corner lies 80 px left of and 18 px above the pointer;
// dragged from there back onto the first window's strip, it goes home and
// the emptied window closes. The session then holds one window with both
// tabs.
TEST(TabTearOffWindow, ATabLeavesIntoAWindowOfItsOwnAndComesBack) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files/one");
  home.mkdir("files/two");
  const std::string files = (home.path() / "files").string();
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  home.write("cfg/quorin/session.ini", "schema 2\nwindow 0 0 900 640 0\nfocused 0\nL 1 2\nT list name asc mixed " + files +
                                           "/one\nT list name asc mixed " + files + "/two\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string first = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(first.empty()) << quorin::testing::finish_program(running).err;
  xdotool({"windowfocus", "--sync", first, "key", "ctrl+b"});  // the strip starts at the window's left
  EXPECT_TRUE(quorin::testing::wait_drawn(first));
  const auto origin = window_origin(first);
  ASSERT_TRUE(origin);

  const Point drop{1000, 300};  // right of the 900 × 640 window, on the 1280 × 800 screen
  drag_on_screen({origin->first + kFirstTabX, origin->second + kTabY}, drop);
  std::vector<std::string> ids = wait_for_windows(running.pid, 2);
  ASSERT_EQ(ids.size(), 2u) << "the torn-off tab got a window";
  const std::string torn = ids[0] == first ? ids[1] : ids[0];
  const auto torn_origin = window_origin(torn);
  ASSERT_TRUE(torn_origin);
  EXPECT_EQ(*torn_origin, (Point{drop.first - 80, drop.second - 18}));

  drag_on_screen({torn_origin->first + kFirstTabX, torn_origin->second + kTabY},
                 {origin->first + 400, origin->second + kTabY});
  ids = wait_for_windows(running.pid, 1);
  EXPECT_EQ(ids, std::vector<std::string>{first}) << "the emptied window closed";

  const auto [result, ended] = quorin::testing::close_program_window(running);
  ASSERT_TRUE(ended) << result.err;
  std::ifstream in(home.path() / "cfg/quorin/session.ini");
  std::stringstream session;
  session << in.rdbuf();
  EXPECT_EQ(tab_lines(session.str()), 2u) << session.str();
}

}  // namespace
}  // namespace quorin::app
