// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "support/program_window.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
using quorin::testing::xdotool;

// Two tags in colours nothing else in the window has: pure red, then pure
// blue, given to one file in that order.
std::string tags_ini(const std::string& tagged) {
  return "tag = 1 #ff0000 0 Hot\ntag = 2 #0000ff 1 Cold\nf = 1,2 " + tagged + "\n";
}

struct Rgb {
  int r = 0, g = 0, b = 0;
};
Rgb rgb_of(unsigned long pixel) {
  return Rgb{static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
             static_cast<int>(pixel & 0xFF)};
}
bool reddish(const Rgb& c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool bluish(const Rgb& c) { return c.b > 200 && c.r < 60 && c.g < 60; }

// Where the two dots show in the window: the first pixel row (from the top)
// that holds both colours, with the x of each colour's leftmost pixel there.
struct DotsSeen {
  int y = 0;
  int red_x = 0;
  int blue_x = 0;
};
std::optional<DotsSeen> find_dots(Display* display, ::Window window, int x0, int x1, int height) {
  for (int y = 0; y < height; ++y) {
    const std::vector<unsigned long> row = pixel_row(display, window, y, x0, x1);
    std::optional<int> red, blue;
    for (std::size_t x = 0; x < row.size(); ++x) {
      const Rgb c = rgb_of(row[x]);
      if (!red && reddish(c)) red = x0 + static_cast<int>(x);
      if (!blue && bluish(c)) blue = x0 + static_cast<int>(x);
    }
    if (red && blue) return DotsSeen{y, *red, *blue};
  }
  return std::nullopt;
}

// A session of one window showing the folder in a view ("list" is the
// details view).
std::string session_in(const std::string& view, const std::string& folder) {
  return "schema 2\nwindow\nfocused 0\nL 0 1\nT " + view + " name asc mixed " + folder + "\n";
}

// Where the dots show, between x0 and x1, when the window comes back with
// the folder in the view and `drive` has worked it; none when they do not.
std::optional<DotsSeen> dots_seen(const std::string& view, const std::function<void(const std::string&)>& drive,
                                  int x0, int x1) {
  TempDir home;
  home.write("files/alpha.txt", "a");
  home.write("files/beta.txt", "b");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  home.write("cfg/quorin/tags.ini", tags_ini((home.path() / "files/alpha.txt").string()));
  home.write("cfg/quorin/session.ini", session_in(view, (home.path() / "files").string()));
  auto running = quorin::testing::start_program(QUORIN_BINARY, {}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  EXPECT_FALSE(window.empty()) << view;
  std::optional<DotsSeen> seen;
  if (Display* display = XOpenDisplay(nullptr); display != nullptr && !window.empty()) {
    const auto id = static_cast<::Window>(std::stoul(window));
    XWindowAttributes attributes;
    xdotool({"windowfocus", "--sync", window});
    drive(window);
    if (XGetWindowAttributes(display, id, &attributes) != 0 && !settled(display, id).empty()) {
      quorin::testing::eventually(
          [&] {
            seen = find_dots(display, id, x0, std::min(x1, attributes.width), attributes.height);
            return seen.has_value();
          },
          std::chrono::seconds(5));
    }
    XCloseDisplay(display);
  }
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  return seen;
}

void close_sidebar(const std::string&) { xdotool({"key", "ctrl+b"}); }

// A file with two coloured tags shows two dots after its name, the first
// tag's left of the second's, in the details, icons and columns views (the
// sidebar closed) and among the sidebar's search results.
TEST(TagDotsWindow, ATaggedFileShowsItsTagColoursAfterItsName) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  constexpr int kWide = 100000;
  // Details: alpha.txt is the first row (y 86..108).
  const std::optional<DotsSeen> details = dots_seen("list", close_sidebar, 0, kWide);
  ASSERT_TRUE(details) << "details view";
  EXPECT_LT(details->red_x, details->blue_x);
  EXPECT_GE(details->y, 86);
  EXPECT_LT(details->y, 108) << "the dots sit on the tagged file's row";
  for (const char* view : {"icons", "columns"}) {
    const std::optional<DotsSeen> seen = dots_seen(view, close_sidebar, 0, kWide);
    ASSERT_TRUE(seen) << view;
    EXPECT_LT(seen->red_x, seen->blue_x) << view;
  }
  // The sidebar's filter box is at its top; its results take the first
  // panel's place, left of the panes.
  const std::optional<DotsSeen> found = dots_seen(
      "list",
      [](const std::string& window) {
        xdotool({"mousemove", "--window", window, "100", "55", "click", "1"});
        // Off the field, so its tooltip does not cover the results.
        xdotool({"mousemove", "--window", window, "700", "600"});
        xdotool({"type", "--delay", "40", "alpha"});
      },
      0, quorin::testing::kSidebarRoom);
  ASSERT_TRUE(found) << "sidebar search results";
  EXPECT_LT(found->red_x, found->blue_x);
}

}  // namespace
}  // namespace quorin::app
