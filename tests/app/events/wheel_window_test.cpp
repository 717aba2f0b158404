#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location_token.h"
#include "store/session/session_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::run_program;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// A point in the first row of a details list at the default metrics (see
// the pointer-click tests).
constexpr int kFirstRowX = quorin::testing::kSidebarRoom + 80;
constexpr int kFirstRowY = 97;
// A point in the last row of a list scrolled to its end: just above the
// toolbar band at the pane's bottom.
constexpr int kAboveBottom = 50;
// A point on the tab strip, right of the top band's buttons, while the
// sidebar is closed.
constexpr int kStripX = 200;
constexpr int kStripY = 15;

// Starts the program on `folder`, lets `drive` work its window (given the
// window id), closes it as the window manager does and gives the saved
// single pane.
std::optional<store::SnapshotLeaf> run_on_window(const TempDir& home, const std::string& folder,
                                                 const std::function<void(const std::string&)>& drive) {
  const std::vector<std::string> env = quorin::testing::program_home_env_without_quick_bar(home.path().string());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(), env);
  const std::string window = quorin::testing::window_of(running.pid);
  EXPECT_FALSE(window.empty());
  drive(window);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  const store::Session session =
      store::parse_session(quorin::testing::read_file(home.path() / "cfg/quorin/session.ini"), fs::kSnapshotCodec);
  if (session.windows.size() != 1) return std::nullopt;
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&session.windows.front().snapshot.root.content);
  if (leaf == nullptr) return std::nullopt;
  return *leaf;
}

// Runs xdotool on the window ("%W" stands for it); the program takes each
// batch of input before the next arrives.
void on_window(const std::string& window, std::vector<std::string> args) {
  for (std::string& arg : args) {
    if (arg == "%W") arg = window;
  }
  const auto done = xdotool(args, 60);
  EXPECT_EQ(done.status, 0) << done.err;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// The window's height from xdotool's geometry report; 0 when unknown.
int window_height(const std::string& window) {
  const std::string out = xdotool({"getwindowgeometry", "--shell", window}).out;
  const auto at = out.find("HEIGHT=");
  return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + 7);
}

std::vector<std::string> wheel_clicks(int button, int notches) {
  return {"click", "--repeat", std::to_string(notches), "--delay", "5", std::to_string(button)};
}

std::vector<std::string> double_click_at(int x, int y) {
  return {"mousemove", "--window", "%W", std::to_string(x), std::to_string(y), "click", "--repeat", "2", "--delay",
          "120", "1"};
}

// The number in a "dNNN" folder name at the end of a path; -1 for none.
int folder_number(const std::string& path) {
  const auto slash = path.rfind("/d");
  if (slash == std::string::npos) return -1;
  return std::atoi(path.c_str() + slash + 2);
}

bool windowed() {
  return std::getenv("DISPLAY") != nullptr && run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status == 0;
}

// Wheel notches over a folder of 300 sub-folders scroll the list: a few
// bring later rows to the top; many stop with the last row at the bottom
// of the list (a double click just above the toolbar opens one of the last
// folders, not blank space).
TEST(WheelWindow, NotchesScrollTheListAndStopAtTheLastRow) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir files;
  for (int i = 0; i < 300; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "d%03d", i);
    files.mkdir(name);
  }
  const std::string folder = files.path().string();

  TempDir few_home;
  const auto few = run_on_window(few_home, folder, [](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "300", "300"});
    on_window(w, wheel_clicks(5, 5));
    on_window(w, double_click_at(kFirstRowX, kFirstRowY));
  });
  ASSERT_TRUE(few && few->tabs.size() == 1);
  const int first_shown = folder_number(few->tabs.front().location);
  EXPECT_GE(first_shown, 10) << few->tabs.front().location;
  EXPECT_LE(first_shown, 20) << few->tabs.front().location;

  TempDir many_home;
  const auto many = run_on_window(many_home, folder, [](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "300", "300"});
    on_window(w, wheel_clicks(5, 200));
    on_window(w, double_click_at(kFirstRowX, window_height(w) - kAboveBottom));
  });
  ASSERT_TRUE(many && many->tabs.size() == 1);
  EXPECT_GE(folder_number(many->tabs.front().location), 297) << many->tabs.front().location;
}

// Opens thirty more tabs, which overflow the strip, turns the wheel over
// the strip (button 4 up, 5 down) and clicks a tab near its left end; gives
// the active tab's index.
std::optional<std::uint64_t> tab_clicked_after_wheel(const std::string& folder, int button) {
  TempDir home;
  const auto pane = run_on_window(home, folder, [button](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "300", "300"});
    on_window(w, {"key", "ctrl+b"});  // the strip starts at the window's left again
    on_window(w, {"key", "--repeat", "30", "--delay", "20", "ctrl+t"});
    on_window(w, {"mousemove", "--window", "%W", std::to_string(kStripX), std::to_string(kStripY)});
    on_window(w, wheel_clicks(button, 100));
    on_window(w, {"click", "1"});
  });
  if (!pane || pane->tabs.size() != 31) return std::nullopt;
  return pane->active;
}

// The wheel over an overflowing tab strip moves it sideways: wheel up
// brings the first tabs under the pointer, wheel down the last ones.
TEST(WheelWindow, TheWheelOverAnOverflowingTabStripMovesItSideways) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir files;
  const std::optional<std::uint64_t> after_up = tab_clicked_after_wheel(files.path().string(), 4);
  const std::optional<std::uint64_t> after_down = tab_clicked_after_wheel(files.path().string(), 5);
  ASSERT_TRUE(after_up && after_down);
  EXPECT_LE(*after_up, 3U);
  EXPECT_GE(*after_down, 15U);
}

}  // namespace
}  // namespace quorin::app
