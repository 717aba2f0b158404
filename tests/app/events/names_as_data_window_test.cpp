// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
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
  XImage* image = XGetImage(display, window, kLeft, 0, kWidth - kLeft, kBottom, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  Picture rows(kBottom);
  for (int y = 0; y < kBottom; ++y) {
    for (int x = 0; x < kWidth - kLeft; ++x) rows[y].push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return rows;
}

// The panes once a tooltip shows below the first row and they hold still;
// none when no tooltip shows. Below that row the one-file folder is empty,
// so only the tooltip changes it.
Picture with_tooltip_settled(Display* display, ::Window window, const Picture& before) {
  constexpr int kBelowFirstRow = quorin::testing::kFirstRowY + 14;
  Picture now;
  const auto changed = [&] {
    now = panes_picture(display, window);
    return now.size() == before.size() &&
           !std::equal(now.begin() + kBelowFirstRow, now.end(), before.begin() + kBelowFirstRow);
  };
  if (!quorin::testing::within(std::chrono::seconds(5), changed)) return {};
  Picture previous;
  quorin::testing::within(std::chrono::seconds(5), [&] {
    previous = std::move(now);
    now = panes_picture(display, window);
    return now == previous;
  });
  return now;
}

// The window on the folder `folder` (a relative path) holding one file, with
// the tooltip of the file's name: the tab title, the breadcrumbs and the
// tooltip's path line all show the folder's names.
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
  quorin::testing::xdotool({"mousemove", "--window", window, std::to_string(kLeft + 62),
                            std::to_string(quorin::testing::kFirstRowY)});
  const Picture shown = with_tooltip_settled(display, id, opened);
  EXPECT_FALSE(shown.empty()) << "no tooltip showed";
  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  return shown;
}

// A name is drawn as its codes wherever it shows: a folder named with a line
// feed inside one named with a right-to-left override looks exactly like
// folders named with those marks typed out, in its tab title, its
// breadcrumbs and the tooltip of a file in it.
TEST(NamesAsDataWindow, TabTitleAndTooltipShowTheCodesOfTheName) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir root;
  const Picture named = folder_with_tooltip(root, "rlo\u202Etxt.exe/two\nlines");
  const Picture typed = folder_with_tooltip(root, "rlo\u2039U+202E\u203Atxt.exe/two\u2039U+000A\u203Alines");
  ASSERT_FALSE(named.empty());
  EXPECT_TRUE(named == typed);
}

}  // namespace
}  // namespace quorin::app
