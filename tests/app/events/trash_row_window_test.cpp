// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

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
using quorin::testing::xdotool;

struct ImageFree {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageFree>;

Image grab(Display* display, ::Window window) {
  XWindowAttributes a;
  XGetWindowAttributes(display, window, &a);
  return Image(XGetImage(display, window, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                         AllPlanes, ZPixmap));
}

// A sidebar row's icon lies 28 to 44 px from the window's left at scale 1,
// its label from 54 px on.
constexpr int kIconLeft = 28;
constexpr int kIconRight = 46;
constexpr int kLabelLeft = 54;
constexpr int kLabelRight = 110;

bool green(unsigned long pixel) {
  const auto r = static_cast<int>((pixel >> 16) & 0xFF);
  const auto g = static_cast<int>((pixel >> 8) & 0xFF);
  const auto b = static_cast<int>(pixel & 0xFF);
  return g > r + 40 && g > b + 20;
}

// The rows (top, bottom) of the sidebar whose icon is mostly the trash's
// green: the theme's Trash icon.
struct Span {
  int top = 0;
  int bottom = 0;
};
std::vector<Span> trash_icon_rows(XImage* image) {
  std::vector<Span> rows;
  std::optional<int> start;
  for (int y = 0; y <= image->height; ++y) {
    int count = 0;
    for (int x = kIconLeft; y < image->height && x < kIconRight; ++x) count += green(XGetPixel(image, x, y)) ? 1 : 0;
    if (count >= 3 && !start) start = y;
    if (count < 3 && start) {
      if (y - *start >= 4) rows.push_back({*start, y});
      start.reset();
    }
  }
  return rows;
}

// The label's pixels beside an icon, from 4 px above its top to 4 px
// below its bottom.
std::vector<unsigned long> label_pixels(XImage* image, const Span& icon) {
  std::vector<unsigned long> out;
  for (int y = icon.top - 4; y < icon.bottom + 4; ++y) {
    for (int x = kLabelLeft; x < kLabelRight; ++x) out.push_back(XGetPixel(image, x, y));
  }
  return out;
}

// The Places panel's Trash row shows the theme's Trash icon; opened, the
// Trash enters Recents, whose row reads what the Places row reads
// ("Trash") beside the same icon.
TEST(TrashRowWindow, TheTrashRowReadsTrashWithTheTrashIcon) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  home.write("files/notes.txt", "x");
  // Recents and Places alone: no tag dot or drive shares the colours.
  home.write("cfg/quorin/config.ini", "sidebar_hidden = bookmarks,storage,tags,layouts\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
  ASSERT_NE(connection, nullptr);
  Display* display = connection.get();
  const auto id = static_cast<::Window>(std::stoul(window));
  ASSERT_FALSE(settled(display, id).empty());

  const Image before = grab(display, id);
  ASSERT_NE(before, nullptr);
  const std::vector<Span> places = trash_icon_rows(before.get());
  ASSERT_EQ(places.size(), 1U) << "the Trash row of Places";

  const int middle = (places[0].top + places[0].bottom) / 2;
  xdotool({"windowfocus", "--sync", window, "mousemove", "--window", window, std::to_string(kLabelLeft + 10),
           std::to_string(middle), "click", "1"});
  // Off the sidebar again, so that no row shows the pointer's hover.
  xdotool({"mousemove", "--window", window, "600", "400"});
  ASSERT_FALSE(settled(display, id).empty());

  const Image after = grab(display, id);
  ASSERT_NE(after, nullptr);
  const std::vector<Span> rows = trash_icon_rows(after.get());
  ASSERT_EQ(rows.size(), 2U) << "the Trash in Recents, then in Places";
  EXPECT_EQ(rows[0].bottom - rows[0].top, rows[1].bottom - rows[1].top);
  EXPECT_EQ(label_pixels(after.get(), rows[0]), label_pixels(after.get(), rows[1])) << "both read the same";

  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
