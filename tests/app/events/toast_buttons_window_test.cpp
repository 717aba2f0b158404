// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

// Xlib: the window's pixels are read through it (and the file compiles on its own).
#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/files_window.h"
#include "support/png_file.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::click_at;
using quorin::testing::FilesWindow;
using quorin::testing::pixel_row;
using quorin::testing::read_file;
using quorin::testing::run_files_window;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::within;
using quorin::testing::xdotool;

// Rows of the details list at the default metrics (see the pointer click
// test), and sidebar rows of a fresh window holding one bookmark with the
// quick bar off.
constexpr int kRowX = quorin::testing::kFirstRowX;
constexpr int kRowY[] = {97, 119, 141};
constexpr int kBookmarkRowY = 185;
constexpr int kBookmarkRemoveX = 225;
constexpr int kRedTagRowY = 426;

// A picture as large as a preview texture gets along one side; two of them
// fill nine tenths of a 32-MiB texture budget.
void write_big_png(const std::filesystem::path& path, std::uint8_t shade) {
  constexpr std::uint32_t kWidth = 2048;
  constexpr std::uint32_t kHeight = 1900;
  std::vector<std::uint8_t> rgba(std::size_t{kWidth} * kHeight * 4, 255);
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = shade;
  ASSERT_TRUE(quorin::testing::write_rgba_png(path, rgba, kWidth, kHeight));
}

// The newest toast lies bottom centre, 28 px up and 34 px high (one line).
// Just inside its top edge its fill runs unbroken between its side stripe
// and its right edge, around the window's middle; the right end of that run
// is where its rightmost button ends. None while no toast shows there.
std::optional<int> toast_right_edge(const FilesWindow& w) {
  const std::vector<unsigned long> row = pixel_row(w.display, w.window, w.height - 28 - 34 + 3, 0, w.width);
  const int width = w.width;
  const int middle = width / 2;
  if (row.size() != static_cast<std::size_t>(width)) return std::nullopt;
  int left = middle;
  int right = middle;
  while (left > 0 && row[left - 1] == row[middle]) --left;
  while (right + 1 < width && row[right + 1] == row[middle]) ++right;
  // A pane's empty rows run on to its edges, far from centred.
  if (right - left < 100 || right > width - 20 || std::abs((left + right) / 2 - middle) > 6) return std::nullopt;
  return right;
}

// Presses the rightmost button of the toast that shows; false when none
// showed within a few seconds.
bool press_toast_button(const FilesWindow& w) {
  std::optional<int> right;
  if (!within(std::chrono::seconds(8), [&] {
        // It slides in: its edge is taken once it holds still.
        const std::optional<int> seen = toast_right_edge(w);
        const bool still = seen && seen == right;
        right = seen;
        return still;
      })) {
    return false;
  }
  click_at(w.id, *right - 12, w.height - 28 - 17);
  return within(std::chrono::seconds(5), [&] { return !toast_right_edge(w); });
}

// Each toast's button does what it says, in one window: the deleted tag,
// the removed bookmark and the hidden file come back, and "Open settings"
// of the texture-cache notice opens the settings at the preview cache
// choice, whose pop-up the keyboard then works.
TEST(ToastButtonsWindow, EachButtonDoesWhatItsToastSays) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/c.txt", "x");
  write_big_png(home.path() / "files/a.png", 200);
  write_big_png(home.path() / "files/b.png", 40);
  const std::string folder = (home.path() / "files").string();
  home.write("cfg/quorin/config.ini", "language = en\nquickbar_layout = off\ntoast_ttl = 3\nshow_memory = true\n"
                                      "preview_cache_level = 3\npreview_gpu_custom_mb = 32\nbookmark = " +
                                          folder + "\n");
  run_files_window(QUORIN_BINARY, home, [](const FilesWindow& w) {
    const std::string& window = w.id;
    xdotool({"windowfocus", "--sync", window});
    struct Case {
      const char* toast;
      std::function<void()> act;
    };
    const Case cases[] = {
        {"tag deleted",
         [&] {
           xdotool({"mousemove", "--window", window, "66", std::to_string(kRedTagRowY), "click", "3"});
           xdotool({"key", "d"});  // "Delete Tag"
         }},
        {"bookmark removed",
         [&] {
           xdotool({"mousemove", "--window", window, "100", std::to_string(kBookmarkRowY)});
           click_at(window, kBookmarkRemoveX, kBookmarkRowY);
         }},
        {"file hidden",
         [&] {
           // The menu opens at the pointer; "Hide" is its fourth item, and
           // its submenu's first item "This item only" lies beside it.
           xdotool({"mousemove", "--window", window, std::to_string(kRowX), std::to_string(kRowY[2]), "click", "3"});
           const std::string hide_y = std::to_string(kRowY[2] + 147);
           xdotool({"mousemove", "--window", window, std::to_string(kRowX + 58), hide_y, "sleep", "0.5"});
           xdotool({"mousemove", "--window", window, std::to_string(kRowX + 249), hide_y, "click", "1"});
         }},
        {"texture cache nearly full",
         [&] {
           // The preview panel shows both pictures one after the other.
           click_at(window, kRowX, kRowY[0]);
           xdotool({"key", "F3"});
           (void)quorin::testing::settled(w.display, w.window);
           xdotool({"key", "Down"});
         }},
    };
    for (const Case& c : cases) {
      xdotool({"mousemove", "--window", window, "600", "300"});
      c.act();
      EXPECT_TRUE(press_toast_button(w)) << c.toast;
    }
    // The settings opened at "Preview cache": its pop-up picks "Performance".
    xdotool({"key", "--delay", "300", "Return", "Up", "Return"});
    (void)quorin::testing::settled(w.display, w.window);
  });
  const std::string activity = read_file(home.path() / "cfg/quorin/activity.ini");
  for (const char* kind : {"tag_del", "bm_del", "rule_hide", "mem_gpu"}) {
    EXPECT_NE(activity.find(std::string("k = ") + kind + "\n"), std::string::npos) << kind << "\n" << activity;
  }
  const std::string config = read_file(home.path() / "cfg/quorin/config.ini");
  EXPECT_NE(read_file(home.path() / "cfg/quorin/tags.ini").find("tag = 1 "), std::string::npos) << "Red is back";
  EXPECT_NE(config.find("bookmark = " + folder + "\n"), std::string::npos) << config;
  EXPECT_EQ(config.find("c.txt"), std::string::npos) << "no rule hides c.txt\n" << config;
  EXPECT_NE(config.find("preview_cache_level = 2\n"), std::string::npos) << config;
}

}  // namespace
}  // namespace quorin::app
