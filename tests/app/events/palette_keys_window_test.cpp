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

// The palette takes the keyboard once open: Control+L opens the location
// entry, typed text goes into it, and Enter opens the completed folder in
// the tab, which the history the exit writes into session.ini shows. An
// Escape on the open palette closes it again, so Control+Q then quits.
TEST(PaletteKeys, TypedLocationOpensWithEnter) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("files/a_dir");
  home.mkdir("files/inner");
  const std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files/a_dir").string()},
                                                home.path().string(), env);
  const std::string window = window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;

  const std::string typed = (home.path() / "files/inn").string();
  xdotool({"windowfocus", "--sync", window});
  xdotool({"key", "--delay", "150", "ctrl+l"});
  xdotool({"type", "--delay", "20", typed});
  xdotool({"key", "--delay", "300", "Return", "ctrl+comma", "Escape"});
  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  ASSERT_TRUE(ended) << result.err;

  const std::string session = read_file(home.path() / "cfg/quorin/session.ini");
  const std::string inner = (home.path() / "files/inner").string();
  EXPECT_NE(session.find("Y " + inner + "\n"), std::string::npos) << session;
}

}  // namespace
}  // namespace quorin::app
