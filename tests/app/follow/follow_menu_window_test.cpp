// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::xdotool;

// With the sidebar closed a preview tab's follow button sits in its pane's
// navigation band, from x 12; the menu hangs below it, its rows 24 px high:
// y 107 lies on its second row.
constexpr int kFollowButtonX = 60, kFollowButtonY = 52;
constexpr int kMenuX = 100, kSecondRowY = 107;

std::string window_at_x(const std::vector<std::string>& ids, int x) {
  for (const std::string& id : ids) {
    const std::string out = xdotool({"getwindowgeometry", id}).out;
    int wx = 0, wy = 0;
    const std::size_t at = out.find("Position: ");
    if (at != std::string::npos && std::sscanf(out.c_str() + at, "Position: %d,%d", &wx, &wy) == 2 && wx == x) {
      return id;
    }
  }
  return {};
}

// Window 2's preview tab opens its follow menu and takes its second row,
// "Follow window 1 · group 1" (after its own "Follow group 1"): it then
// follows window 1's group, which the session keeps by position.
TEST(FollowMenuWindow, APreviewFollowsAGroupOfAnotherWindowChosenFromItsMenu) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("files/red.txt", "red");
  const std::string files = (home.path() / "files").string();
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  home.write("cfg/quorin/session.ini", "schema 2\nwindow 0 0 600 500 0\nfocused 0\nL 0 1\nT list name asc mixed " +
                                           files + "\nwindow 650 100 600 500 0\nfocused 0\nL 1 2\nT list name asc mixed " +
                                           files + "\nT list name asc mixed @Preview\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  ASSERT_FALSE(quorin::testing::window_of(running.pid).empty()) << quorin::testing::finish_program(running).err;
  std::vector<std::string> ids;
  quorin::testing::within(std::chrono::seconds(5), [&] {
    ids = quorin::testing::windows_of(running.pid, false);
    return ids.size() >= 2;
  });
  const std::string second = window_at_x(ids, 650);
  ASSERT_FALSE(second.empty());
  xdotool({"windowfocus", "--sync", second, "key", "ctrl+b"});  // the panes start at the window's left
  EXPECT_TRUE(quorin::testing::wait_drawn(second));
  xdotool({"mousemove", "--window", second, std::to_string(kFollowButtonX), std::to_string(kFollowButtonY), "sleep",
           "0.3", "click", "1", "sleep", "0.5", "mousemove", "--window", second, std::to_string(kMenuX),
           std::to_string(kSecondRowY), "sleep", "0.3", "click", "1", "sleep", "0.3"});
  EXPECT_TRUE(quorin::testing::quit_with_control_q(running, second));
  std::ifstream in(home.path() / "cfg/quorin/session.ini");
  std::stringstream session;
  session << in.rdbuf();
  EXPECT_NE(session.str().find("\nB rgroup 0 0\n"), std::string::npos) << session.str();
}

}  // namespace
}  // namespace quorin::app
