/*
 * Drives the real program in an X window and judges by pixel colour whether F3 shows a selected
 * photo in the docked panel. The test writes a pure red PNG, counts red pixels before the panel
 * opens, selects the photo, presses F3 and counts again until enough red appears. Both counts go
 * through the same helper and window size, so the first one is the baseline for the second.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/png_file.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;

// Loose limits let scaled or slightly blended red still count: 0xFF0000 splits into 255, 0, 0 and
// passes, while white fails on green and blue.
bool photo_red(unsigned long pixel) {
  const unsigned long r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return r > 180 && g < 80 && b < 80;
}

// Red pixels over the body of the pane right of the open sidebar.
std::size_t red_pixels(quorin::testing::WindowPicture& picture, std::pair<int, int> size) {
  std::size_t red = 0;
  // Sampling every eighth row keeps the count cheap; a red area 100 px wide and 40 px tall still
  // crosses five sampled rows and gives 500.
  for (int y = 110; y < size.second; y += 8) {
    const std::vector<unsigned long> row = picture.row(y, quorin::testing::kSidebarRoom + 4, size.first - 1);
    red += static_cast<std::size_t>(std::ranges::count_if(row, photo_red));
  }
  return red;
}

// F3 on a red photo opens the docked info panel, which shows the photo.
TEST(InfoPanelWindow, ThePanelShowsTheSelectedPhoto) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  TempDir home;
  const std::string folder = home.mkdir("pictures").string();
  const std::vector<std::uint8_t> red = [] {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 400 * 300; ++i) rgba.insert(rgba.end(), {0xFF, 0x00, 0x00, 0xFF});
    return rgba;
  }();
  ASSERT_TRUE(quorin::testing::write_rgba_png(folder + "/photo.png", red, 400, 300));

  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder},
                                                home.path().string(),
                                                quorin::testing::program_home_env_without_quick_bar(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  quorin::testing::WindowPicture picture(window);
  picture.settled();
  const std::optional<std::pair<int, int>> measured = quorin::testing::window_size(window);
  ASSERT_TRUE(measured);
  const std::pair<int, int> size = *measured;
  // A narrower window would leave red_pixels no columns to read, and the baseline of zero would
  // prove nothing.
  ASSERT_GT(size.first, quorin::testing::kSidebarRoom + 100);
  EXPECT_EQ(red_pixels(picture, size), 0U) << "red before the panel opened";

  quorin::testing::xdotool({"windowfocus", "--sync", window});
  // The photo is the folder's only entry, so the first row is the one F3 acts on.
  quorin::testing::xdotool({"mousemove", "--window", window, std::to_string(quorin::testing::kFirstRowX),
                            std::to_string(quorin::testing::kFirstRowY), "click", "1"});
  quorin::testing::xdotool({"key", "F3"});
  std::size_t shown = 0;
  // The photo is decoded on a worker, in its own time.
  quorin::testing::within(std::chrono::seconds(30), [&] {
    picture.settled();
    shown = red_pixels(picture, size);
    return shown >= 500;
  });
  EXPECT_GE(shown, 500U) << "the panel never showed the photo";

  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
