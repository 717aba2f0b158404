#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::window_of;
using quorin::testing::xdotool;

// Alt+Up takes the tab from files/inner to files with the cursor on
// inner (not on the first row, a_dir): Enter then opens inner again, which
// the history the exit writes into session.ini shows.
TEST(GoUpKey, TheCursorLandsOnTheFolderLeft) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("files/a_dir");
  home.mkdir("files/inner");
  home.write("files/inner/leaf.txt", "x");
  const std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files/inner").string()},
                                                home.path().string(), env);
  const std::string window = window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;

  xdotool({"windowfocus", "--sync", window});
  xdotool({"key", "--delay", "100", "alt+Up", "Return"});
  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  ASSERT_TRUE(ended) << result.err;

  const std::string session = read_file(home.path() / "cfg/quorin/session.ini");
  const std::string files = (home.path() / "files").string();
  const std::string inner = (home.path() / "files/inner").string();
  const std::string trail = "H 2\nY " + inner + "\nY " + files + "\nY " + inner + "\n";
  EXPECT_NE(session.find(trail), std::string::npos) << session;
}

}  // namespace
}  // namespace quorin::app
