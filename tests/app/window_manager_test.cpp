#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/drawn_mark.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::run_program;
using quorin::testing::TempDir;
using Point = std::pair<int, int>;

constexpr auto kPollStep = std::chrono::milliseconds(50);

std::string xdotool_line(const std::vector<std::string>& args) {
  std::vector<std::string> full{"60", "/usr/bin/xdotool"};
  full.insert(full.end(), args.begin(), args.end());
  const auto found = run_program("/usr/bin/timeout", full);
  return found.out.substr(0, found.out.find('\n'));
}

// A running manager names a check window on the root that names itself
// again; a manager that ended may leave the root's property behind.
bool root_has_window_manager() {
  const std::string root = run_program("/usr/bin/xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).out;
  const std::size_t hash = root.find("# ");
  if (hash == std::string::npos) return false;
  const std::string id = root.substr(hash + 2, root.find_first_of(" \n", hash + 2) - hash - 2);
  return run_program("/usr/bin/xprop", {"-id", id, "_NET_SUPPORTING_WM_CHECK"}).out.find("# " + id) !=
         std::string::npos;
}

// Where the client area of the window sits on the screen; none when the
// window is gone.
std::optional<Point> client_origin(const std::string& window) {
  const std::string info = run_program("/usr/bin/xwininfo", {"-id", window}).out;
  const auto number_after = [&](std::string_view label) -> std::optional<int> {
    const std::size_t at = info.find(label);
    if (at == std::string::npos) return std::nullopt;
    return std::stoi(info.substr(at + label.size()));
  };
  const auto x = number_after("Absolute upper-left X:");
  const auto y = number_after("Absolute upper-left Y:");
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

// Polls (up to five seconds) until `done` holds: the window manager works
// in its own time.
template <typename Done>
bool poll_until(Done done) {
  return quorin::testing::within(std::chrono::seconds(5), done);
}

// The window manager of the test's display, ended with the test.
class Openbox {
 public:
  Openbox() : running_(quorin::testing::start_program("/usr/bin/openbox", {"--sm-disable"})) {}
  ~Openbox() { quorin::testing::kill_program(running_); }
  Openbox(const Openbox&) = delete;
  Openbox& operator=(const Openbox&) = delete;

 private:
  quorin::testing::RunningProgram running_;
};

// One run of the program in `home`: its window, once the window manager
// has framed it.
struct Run {
  quorin::testing::RunningProgram program;
  std::string window;
};

std::optional<Run> start_framed(const TempDir& home) {
  Run run{quorin::testing::start_program(
              QUORIN_BINARY, {home.path().string()}, home.path().string(),
              quorin::testing::program_home_env_without_quick_bar(home.path().string())),
          {}};
  run.window = xdotool_line({"search", "--sync", "--onlyvisible", "--pid", std::to_string(run.program.pid)});
  const bool framed = !run.window.empty() && poll_until([&] {
    return run_program("/usr/bin/xprop", {"-id", run.window, "_NET_FRAME_EXTENTS"}).out.find(" = ") !=
           std::string::npos;
  });
  if (!framed) {
    quorin::testing::kill_program(run.program);
    return std::nullopt;
  }
  return run;
}

// Under a window manager that frames the window: a quick click on the
// empty tab strip must not hand the window to the manager's move (which
// would then follow the pointer with the button already up), a drag there
// moves it, and the next start puts it back where it was closed rather
// than a title bar lower.
TEST(WindowManager, TheEmptyTabStripMovesOnlyOnADragAndARestartKeepsThePlace) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xwininfo"}).status != 0) GTEST_SKIP() << "no x11-utils";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/openbox"}).status != 0) {
    GTEST_SKIP() << "openbox is not installed (scripts/bootstrap installs it)";
  }
  if (root_has_window_manager()) GTEST_SKIP() << "the display already has a window manager";
  Openbox openbox;
  ASSERT_TRUE(poll_until(root_has_window_manager)) << "openbox did not start";

  TempDir home;
  auto first = start_framed(home);
  ASSERT_TRUE(first) << "no framed window";
  const auto placed = client_origin(first->window);
  ASSERT_TRUE(placed);

  // The empty strip right of the first tab and its new-tab button.
  xdotool_line({"mousemove", "--window", first->window, "600", "15", "click", "1"});
  xdotool_line({"mousemove", "--window", first->window, "700", "300"});
  xdotool_line({"mousemove", "--window", first->window, "500", "200"});
  EXPECT_TRUE(quorin::testing::wait_drawn(first->window));
  // Real time: a window that wrongly follows the pointer is moved by the
  // window manager in its own time, within these half a second of checks.
  for (int i = 0; i < 10; ++i) {
    std::this_thread::sleep_for(kPollStep);
    EXPECT_EQ(client_origin(first->window), placed) << "a click moved the window";
  }

  // The drag goes on in small steps until the window follows (the program
  // may see the press late).
  xdotool_line({"mousemove", "--window", first->window, "600", "15", "mousedown", "1"});
  const bool followed = poll_until([&] {
    xdotool_line({"mousemove_relative", "--", "4", "3"});
    return client_origin(first->window) != placed;
  });
  xdotool_line({"mouseup", "1"});
  EXPECT_TRUE(followed) << "a drag did not move the window";
  const auto moved = client_origin(first->window);
  ASSERT_TRUE(moved);

  const auto closed = quorin::testing::close_program_window(first->program);
  ASSERT_TRUE(closed.ended) << closed.result.err;

  auto second = start_framed(home);
  ASSERT_TRUE(second) << "no framed window at the restart";
  EXPECT_EQ(client_origin(second->window), moved) << "the restart put the window elsewhere";
  quorin::testing::close_program_window(second->program);
}

}  // namespace
}  // namespace quorin::app
