// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/time.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;
using Picture = std::vector<std::vector<unsigned long>>;

constexpr int kWidth = 900;
constexpr int kHeight = 600;
// Right of the sidebar and above the footer: the tab strip, the navigation
// band with its breadcrumbs, the rows and whatever tooltip shows over them.
constexpr int kLeft = quorin::testing::kSidebarRoom;
constexpr int kBottom = kHeight - 60;

Picture panes_picture(Display* display, ::Window window) {
  Picture rows;
  for (int y = 0; y < kBottom; ++y) rows.push_back(quorin::testing::pixel_row(display, window, y, kLeft, kWidth));
  return rows;
}

// The panes once they hold still after differing from `before`.
Picture changed_and_settled(Display* display, ::Window window, const Picture& before) {
  Picture now;
  quorin::testing::eventually([&] { return (now = panes_picture(display, window)) != before; },
                              std::chrono::seconds(5));
  Picture previous;
  quorin::testing::eventually(
      [&] {
        previous = std::move(now);
        now = panes_picture(display, window);
        return now == previous;
      },
      std::chrono::seconds(5));
  return now;
}

// The window on a folder named `folder` holding one file, first as it
// opens and then with the tooltip of the file's name: the tab title, the
// breadcrumbs and the tooltip's path line all show the folder's name.
Picture folder_with_tooltip(const TempDir& root, const std::string& folder) {
  const std::filesystem::path home = root.path() / "home";
  std::filesystem::remove_all(home);
  const std::filesystem::path files = home / "w" / folder;
  std::filesystem::create_directories(files);
  root.write("home/w/" + folder + "/n.txt", "x");
  // Modified on a fixed day, so both runs show the same time.
  const timeval day[2] = {{1577880000, 0}, {1577880000, 0}};
  ::utimes((files / "n.txt").c_str(), day);
  root.write("home/cfg/quorin/config.ini", "quickbar_layout = off\nlanguage = en\nagreement_accepted = 3\n");

  auto running = quorin::testing::start_program(QUORIN_BINARY, {"--window-size=900x600", files.string()},
                                                home.string(), quorin::testing::program_home_env(home.string()));
  const std::string window = quorin::testing::window_of(running.pid);
  EXPECT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  if (window.empty()) return {};
  Display* display = XOpenDisplay(nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));
  EXPECT_FALSE(quorin::testing::settled(display, id).empty());
  const Picture opened = panes_picture(display, id);
  quorin::testing::on_window(window, {"mousemove", "--window", "%W", std::to_string(kLeft + 62),
                                      std::to_string(quorin::testing::kFirstRowY)});
  const Picture shown = changed_and_settled(display, id, opened);
  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  return shown;
}

// A name is drawn as its codes wherever it shows: a folder named with a
// right-to-left override or a line feed looks exactly like a folder named
// with the marks typed out, in its tab title, its breadcrumbs and the
// tooltip of a file in it.
TEST(NamesAsDataWindow, TabTitleAndTooltipShowTheCodesOfTheName) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir root;
  const std::pair<std::string, std::string> names[] = {
      {"rlo\u202Etxt.exe", "rlo\u2039U+202E\u203Atxt.exe"},
      {"two\nlines", "two\u2039U+000A\u203Alines"},
  };
  for (const auto& [name, typed_out] : names) {
    const Picture named = folder_with_tooltip(root, name);
    const Picture typed = folder_with_tooltip(root, typed_out);
    ASSERT_FALSE(named.empty());
    EXPECT_TRUE(named == typed) << ::testing::PrintToString(name);
  }
}

}  // namespace
}  // namespace quorin::app
