// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>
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

using quorin::testing::run_program;
using quorin::testing::settled;
using quorin::testing::TempDir;

// The display's resources say 192 dpi (scale 2) while it lives, and get
// back what they said before.
class DoubleDpi {
 public:
  explicit DoubleDpi(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    atom_ = XInternAtom(display_, "RESOURCE_MANAGER", False);
    if (const char* before = XResourceManagerString(display_)) before_ = before;
    set("Xft.dpi:\t192\n");
  }
  ~DoubleDpi() {
    if (before_) {
      set(*before_);
    } else {
      XDeleteProperty(display_, root_, atom_);
      XSync(display_, False);
    }
  }
  DoubleDpi(const DoubleDpi&) = delete;
  DoubleDpi& operator=(const DoubleDpi&) = delete;

 private:
  void set(const std::string& text) {
    XChangeProperty(display_, root_, atom_, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    XSync(display_, False);
  }

  Display* display_;
  ::Window root_;
  Atom atom_;
  std::optional<std::string> before_;
};

// Runs of pixel rows (top inclusive, bottom exclusive) at least 6 px tall
// in which some pixel between x0 and x1 differs from the sidebar's
// background at the window's left edge.
struct Band {
  int top = 0;
  int bottom = 0;
};
std::vector<Band> ink_bands(XImage* image, int x0, int x1) {
  std::vector<Band> bands;
  std::optional<int> start;
  for (int y = 0; y <= image->height; ++y) {
    bool ink = false;
    if (y < image->height) {
      const unsigned long background = XGetPixel(image, 8, y);
      for (int x = x0; x < x1 && !ink; ++x) ink = XGetPixel(image, x, y) != background;
    }
    if (ink && !start) start = y;
    if (!ink && start) {
      if (y - *start >= 6) bands.push_back({*start, y});
      start.reset();
    }
  }
  return bands;
}

// On a display at scale 2 the window is as large as the 1280×800 screen
// allows (576 by 336 of its own units); three panels share the sidebar
// there. Bookmarks and Layouts show one row each and lend the rest to
// Places, which then shows its first three rows whole.
TEST(SidebarScaleWindow, AtScaleTwoPlacesShowsThreeRows) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
  ASSERT_NE(connection, nullptr);
  Display* display = connection.get();
  const DoubleDpi scale_two(display);
  TempDir home;
  home.write("files/notes.txt", "x");
  for (const char* place : {"Documents", "Downloads", "Pictures"}) home.mkdir(place);
  home.write("cfg/quorin/config.ini", "sidebar_hidden = recents,storage,tags\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  const auto id = static_cast<::Window>(std::stoul(window));
  ASSERT_FALSE(settled(display, id).empty());

  XWindowAttributes attributes;
  ASSERT_NE(XGetWindowAttributes(display, id, &attributes), 0);
  XImage* image = XGetImage(display, id, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  // The header buttons (and the filter field's mode buttons above them)
  // lie 220 to 230 px into the sidebar, the row labels 54 to 100 px; twice
  // that on the screen.
  const std::vector<Band> buttons = ink_bands(image, 440, 460);
  const std::vector<Band> labels = ink_bands(image, 108, 200);
  XDestroyImage(image);
  ASSERT_GE(buttons.size(), 4U) << "the filter field, then the Bookmarks, Places and Layouts headers";
  // A header's tab reaches 20 px above and below its button.
  const int rows_top = buttons[2].bottom + 20;
  const int rows_bottom = buttons[3].top - 20;
  std::vector<Band> places;
  for (const Band& b : labels) {
    if (b.top > rows_top && b.bottom < rows_bottom) places.push_back(b);
  }
  ASSERT_GE(places.size(), 3U) << "Home, Documents and Downloads";
  EXPECT_GE(places[2].bottom - places[2].top, places[0].bottom - places[0].top - 1) << "the third row is whole";

  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
