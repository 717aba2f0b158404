#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
using quorin::testing::window_of;
using quorin::testing::xdotool;

using quorin::testing::left_within;

void keys_then_settle(const std::string& window, std::vector<std::string> keys) {
  std::vector<std::string> args = {"key", "--window", window, "--delay", "100"};
  args.insert(args.end(), keys.begin(), keys.end());
  xdotool(args);
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
}

// Two files are picked, then the folder cannot be read for a moment (its
// name points at a plain file) and is refreshed: the pane keeps its rows and
// the picked files rather than showing an empty folder. Once the folder reads
// again, Delete moves exactly the two picked files to the Trash.
TEST(UnreadableRefresh, AFolderThatFailsToReadKeepsItsRowsAndSelection) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  const auto a = home.write("files/a.txt", "a");
  const auto b = home.write("files/b.txt", "b");
  const auto c = home.write("files/c.txt", "c");
  const std::filesystem::path folder = home.path() / "files";
  const std::filesystem::path aside = home.path() / "aside";
  const std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder.string()}, home.path().string(), env);
  const std::string window = window_of(running.pid);
  if (window.empty()) quorin::testing::kill_program(running);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;

  xdotool({"windowfocus", "--sync", window});
  keys_then_settle(window, {"Down", "shift+Down"});
  std::filesystem::rename(folder, aside);
  std::ofstream(folder) << "not a folder for now";
  keys_then_settle(window, {"ctrl+r"});
  std::filesystem::remove(folder);
  std::filesystem::rename(aside, folder);
  keys_then_settle(window, {"ctrl+r", "Delete"});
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
