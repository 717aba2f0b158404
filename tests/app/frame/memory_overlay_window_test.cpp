// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

// Xlib: the window's pixels are read through it (and the file compiles on its own).
#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/files_window.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::FilesWindow;
using quorin::testing::pixel_row;
using quorin::testing::run_files_window;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::within;
using quorin::testing::xdotool;

// "Show Memory Usage" switched in the settings, then the settings closed.
void toggle_show_memory(const std::string& window) {
  xdotool({"windowfocus", "--sync", window, "key", "ctrl+comma"});
  xdotool({"type", "--delay", "20", "Show Memory Usage"});
  xdotool({"key", "--delay", "200", "Return", "Escape"});
}

// The memory figures sit in a box at the bottom left, above the readout's
// place: three lines ("Preview VRAM", "Text Cache", "Process") make it 61 px
// high, its bottom 40 px above the window's. Switched off the box goes, and
// it comes back as it was when switched on again.
TEST(MemoryOverlayWindow, TheFiguresShowWhileSwitchedOn) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "x");
  home.write("cfg/quorin/config.ini", "language = en\nquickbar_layout = off\nshow_memory = true\n");
  run_files_window(QUORIN_BINARY, home, [](const FilesWindow& w) {
    // Through the first line, "Preview VRAM 0/160 MB", which stays as it is.
    const int first_line = w.height - 40 - 61 + 12;
    const auto strip = [&] { return pixel_row(w.display, w.window, first_line, 12, 160); };
    const std::vector<unsigned long> shown = strip();
    ASSERT_FALSE(shown.empty());

    // Compared once the settings have faded out.
    toggle_show_memory(w.id);
    (void)quorin::testing::settled(w.display, w.window);
    EXPECT_NE(strip(), shown) << "the box went";
    toggle_show_memory(w.id);
    EXPECT_TRUE(within(std::chrono::seconds(5), [&] { return strip() == shown; })) << "the box is back";
  });
}

}  // namespace
}  // namespace quorin::app
