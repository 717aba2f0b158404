// GoogleTest and the program's headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include "app/events/sidebar_map.h"

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

using quorin::testing::await_title;
using quorin::testing::SidebarMap;

// A failed ASSERT_TRUE returns from this helper only, so a missing point is reported and skipped
// while the calling test runs on. The wait after the press lets the window draw its answer before
// the next step relies on it.
void click(const std::string& window, std::optional<std::pair<int, int>> at) {
  ASSERT_TRUE(at);
  quorin::testing::click_at(window, at->first, at->second);
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
}

// Layouts "+" → "Save Current Window as Layout" titles the window after the
// new layout; "New Blank Layout" shows the start page as "Layout 2"; a
// click on "Layout" brings its folder back, and the quit writes both.
TEST(SavedLayoutsWindow, SaveNewBlankAndSwitchBack) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/notes.txt", "x");
  // The same section list is given to the SidebarMap below. The two must agree, or the points the
  // map works out would miss what the program draws.
  home.write("cfg/quorin/config.ini", quorin::testing::sidebar_hidden_line({ui::SidebarSectionKind::Layouts}));
  const std::string folder = (home.path() / "files").string();
  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  // The streamed part runs only when the check fails, so finish_program is not called here on a
  // good start.
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(quorin::testing::settled(display, static_cast<::Window>(std::stoul(window))).empty());
  XCloseDisplay(display);
  const auto size = quorin::testing::window_size(window);
  ASSERT_TRUE(size);
  SidebarMap map(size->first, size->second, {ui::SidebarSectionKind::Layouts});
  // The points are worked out from the map, not read off the screen. The "+" is looked up with no
  // layout rows and its menu items once the map has the menu open; all three are kept as values,
  // and "+" is pressed again after the first layout exists, so it must not move when a row is
  // added.
  map.rows(0);
  const auto plus = map.find(ui::SidebarHit::SectionAction, map.layouts());
  map.open_plus_menu();
  const auto save_as = map.find(ui::SidebarHit::PopupItem, 0);
  const auto new_blank = map.find(ui::SidebarHit::PopupItem, 1);

  xdotool({"windowfocus", "--sync", window});
  click(window, plus);
  click(window, save_as);
  EXPECT_EQ(await_title(window, "Layout — quorin"), "Layout — quorin");
  xdotool({"key", "Return"});  // keeps the name its rename field holds
  click(window, plus);
  click(window, new_blank);
  EXPECT_EQ(await_title(window, "Layout 2 — quorin"), "Layout 2 — quorin");
  xdotool({"key", "Return"});
  // Two layouts are saved by now, so the map is told of two rows before it is asked for row 0, the
  // one named "Layout".
  map.rows(2);
  click(window, map.find(ui::SidebarHit::Row, map.layouts(), 0));
  EXPECT_EQ(await_title(window, "Layout — quorin"), "Layout — quorin");

  EXPECT_TRUE(quorin::testing::quit_with_control_q(running, window));
  const auto result = quorin::testing::finish_program(running);
  const std::string layouts = read_file(home.path() / "cfg/quorin/layouts.ini");
  // Looking for "Layout" alone would prove nothing about the second save, since "Layout 2"
  // contains it.
  EXPECT_NE(layouts.find("Layout 2"), std::string::npos) << layouts;
  const std::string session = read_file(home.path() / "cfg/quorin/session.ini");
  EXPECT_NE(session.find(folder), std::string::npos) << "the window shows its folder again\n" << session;
}

}  // namespace
}  // namespace quorin::app
