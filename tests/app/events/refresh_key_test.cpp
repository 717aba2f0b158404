#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;
using quorin::testing::window_of;
using quorin::testing::xdotool;

using quorin::testing::left_within;

// Two of three files are selected, the folder is refreshed with Control+R,
// and Delete then moves exactly those two to the Trash: the
// refresh kept the selection (a listing made afresh would have dropped it,
// and the delete would have found nothing to act on).
TEST(RefreshKey, KeepsTheSelection) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  const auto a = home.write("files/a.txt", "a");
  const auto b = home.write("files/b.txt", "b");
  const auto c = home.write("files/c.txt", "c");
  const std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(), env);
  const std::string window = window_of(running.pid);
  if (window.empty()) quorin::testing::kill_program(running);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;

  xdotool({"windowfocus", "--sync", window});
  xdotool({"key", "--delay", "100", "Down", "shift+Down", "ctrl+r", "Delete"});
  const bool a_left = left_within(a, std::chrono::seconds(10));
  const bool b_left = left_within(b, std::chrono::seconds(10));

  quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(a_left) << result.err;
  EXPECT_TRUE(b_left) << result.err;
  EXPECT_TRUE(std::filesystem::exists(c));
}

}  // namespace
}  // namespace quorin::app
