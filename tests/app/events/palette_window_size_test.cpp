#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;
using quorin::testing::xdotool;

// The window's size as xdotool reports it ("1280x720").
std::string geometry_of(const std::string& window) {
  const std::string out = xdotool({"getwindowgeometry", window}).out;
  const auto at = out.find("Geometry: ");
  if (at == std::string::npos) return {};
  const auto start = at + 10;
  return out.substr(start, out.find('\n', start) - start);
}

// A window of a size none of the four options has opens the "Window Size"
// pop-up without a highlight; Enter there takes the first option, and the
// window becomes 1280 × 720.
TEST(PaletteWindowSize, EnterInThePopUpResizesTheWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("files");
  auto running = quorin::testing::start_program(
      QUORIN_BINARY, {"--window-size=800x600", (home.path() / "files").string()}, home.path().string(),
      quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  EXPECT_EQ(geometry_of(window), "800x600");

  xdotool({"windowfocus", "--sync", window});
  xdotool({"key", "--delay", "300", "ctrl+comma"});
  xdotool({"type", "--delay", "30", "window size"});
  xdotool({"key", "--delay", "400", "Return", "Return"});
  std::string size;
  // The window system applies the size in its own time.
  quorin::testing::within(std::chrono::seconds(3), [&] {
    size = geometry_of(window);
    return size == "1280x720";
  });
  EXPECT_EQ(size, "1280x720");

  xdotool({"key", "Escape"});  // closes the palette

  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
