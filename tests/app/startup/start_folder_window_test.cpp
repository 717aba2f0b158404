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

// Starts the program on `home`/files, waits for its window and quits it
// with Control+Q, so that the exit writes the stores; true when it ran and
// ended by itself.
::testing::AssertionResult run_on_files(const TempDir& home) {
  const std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(), env);
  const std::string window = quorin::testing::window_of(running.pid);
  if (window.empty()) {
    return ::testing::AssertionFailure() << "no window: " << quorin::testing::finish_program(running).err;
  }
  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  if (!ended) return ::testing::AssertionFailure() << "did not quit: " << result.err;
  return ::testing::AssertionSuccess();
}

// With view settings belonging to each folder, the folder the program
// opens on shows the view remembered for it (sorted by size, largest
// first), as it does when a tab goes there later; the session the exit
// writes holds the tab with that sort.
TEST(StartFolder, ShowsTheViewRememberedForIt) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.write("files/small.txt", "x");
  home.write("files/large.txt", std::string(4096, 'x'));
  home.write("cfg/quorin/config.ini", "view_ownership = 3\n");
  home.write("cfg/quorin/folder-views.ini", "v = 9 sk:size,sa:0 " + (home.path() / "files").string() + "\n");
  ASSERT_TRUE(run_on_files(home));

  const std::string session = read_file(home.path() / "cfg/quorin/session.ini");
  EXPECT_NE(session.find(" size desc "), std::string::npos) << session;
}

// The folder the program opens on is visited like any folder a tab opens:
// it joins the recent folders, which the exit writes into config.ini.
TEST(StartFolder, JoinsTheRecentFolders) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("files");
  ASSERT_TRUE(run_on_files(home));

  const std::string config = read_file(home.path() / "cfg/quorin/config.ini");
  const std::string folder = (home.path() / "files").string();
  bool recorded = false;
  for (std::size_t at = config.find("recent = "); at != std::string::npos; at = config.find("recent = ", at + 1)) {
    const std::size_t end = config.find('\n', at);
    recorded = recorded || config.substr(0, end).ends_with(" " + folder);
  }
  EXPECT_TRUE(recorded) << config;
}

}  // namespace
}  // namespace quorin::app
