#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
using quorin::testing::xdotool;

using quorin::testing::within;

// F2 on a.txt, "b" over the selected stem and Enter: b.txt is taken, so
// the window asks whether to rename to "b (2).txt". Nothing is renamed
// until the question is answered (the release of the Enter that asked it
// is no answer); a second Enter accepts it.
TEST(RenameClashWindow, TheTakenNameAsksBeforeRenaming) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  const auto a = home.write("files/a.txt", "a");
  home.write("files/b.txt", "b");
  const auto free_name = home.path() / "files/b (2).txt";
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;

  xdotool({"windowfocus", "--sync", window});
  // The first row (a.txt) takes the cursor; its stem is selected for the
  // new name.
  xdotool({"key", "--delay", "200", "Down", "F2"});
  xdotool({"type", "--delay", "50", "b"});
  xdotool({"key", "Return"});
  EXPECT_FALSE(within(std::chrono::milliseconds(1500), [&] { return std::filesystem::exists(free_name); }))
      << "renamed without asking";
  EXPECT_TRUE(std::filesystem::exists(a));

  xdotool({"key", "Return"});
  EXPECT_TRUE(within(std::chrono::seconds(5), [&] { return std::filesystem::exists(free_name); }))
      << "the accepted question renames";
  EXPECT_FALSE(std::filesystem::exists(a));

  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
