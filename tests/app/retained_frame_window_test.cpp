#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;
using quorin::testing::xdotool;

// How many bytes of two pictures of one size differ by more than the
// rounding of a glyph's coverage; every byte when the sizes differ.
std::size_t bytes_apart(const std::vector<char>& a, const std::vector<char>& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  std::size_t apart = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])) > 1) ++apart;
  }
  return apart;
}

// The settled picture once it is (or, with `same` false, is no longer) the
// wanted one; the last settled picture after a few tries. A loaded machine
// can let a redraw lag behind two captures that then agree on a stale frame.
std::vector<char> settled_until(quorin::testing::WindowPicture& picture, const std::vector<char>& wanted, bool same) {
  std::vector<char> now;
  for (int attempt = 0; attempt < 10; ++attempt) {
    now = picture.settled();
    if ((bytes_apart(now, wanted) == 0) == same) break;
  }
  return now;
}

void resize(const std::string& window, int width, int height) {
  xdotool({"windowsize", "--sync", window, std::to_string(width), std::to_string(height)});
}

// The window draws only what changed into the picture it keeps: moving the
// cursor down and back up leaves the same picture as before, and the same
// as a frame drawn whole (a resize there and back draws everything anew).
TEST(RetainedFrameWindow, ChangedPartsRedrawnMatchTheWholeFrame) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  TempDir home;
  const std::string folder = home.mkdir("files").string();
  for (int i = 0; i < 40; ++i) home.write("files/entry " + std::to_string(i) + ".txt", "x");

  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  quorin::testing::WindowPicture picture(window);
  resize(window, 1000, 700);
  xdotool({"windowfocus", "--sync", window});
  xdotool({"key", "Down"});
  const std::vector<char> before = picture.settled();
  ASSERT_FALSE(before.empty());

  xdotool({"key", "Down"});
  const std::vector<char> moved = settled_until(picture, before, false);
  xdotool({"key", "Up"});
  const std::vector<char> back = settled_until(picture, before, true);
  EXPECT_GT(bytes_apart(before, moved), 0u) << "the cursor move showed nothing";
  EXPECT_EQ(bytes_apart(before, back), 0u) << "the cursor left traces where it was";

  resize(window, 900, 600);
  picture.settled();
  resize(window, 1000, 700);
  const std::vector<char> whole = settled_until(picture, back, true);
  EXPECT_EQ(bytes_apart(back, whole), 0u) << "the changed parts differ from the frame drawn whole";

  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
