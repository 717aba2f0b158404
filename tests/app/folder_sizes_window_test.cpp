#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/dirstats_counts.h"
#include "support/drawn_mark.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::run_program;
using quorin::testing::TempDir;

using quorin::testing::window_of;

using quorin::testing::counts_line;

// A folder opened in a window has its sub-folders walked in the
// background; the results that reached the rows go into the cache, and
// Control+Q writes the cache to dirstats.ini.
TEST(FolderSizesWindow, WalkedFolderSizesAreWrittenAtQuit) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  home.write("files/photos/a.jpg", std::string(1500, 'a'));
  home.write("files/photos/2024/b.jpg", std::string(2500, 'b'));
  home.write("files/photos/2024/c.jpg", std::string(10, 'c'));
  home.mkdir("files/empty");
  home.write("files/notes.txt", "n");
  const std::string folder = (home.path() / "files").string();

  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = window_of(running.pid);
  if (window.empty()) {
    quorin::testing::kill_program(running);
    FAIL() << "no window";
  }
  // The walks take a few milliseconds; the window lands them before it
  // comes to rest, and the quit key arrives after that.
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
  run_program("/usr/bin/timeout", {"10", "/usr/bin/xdotool", "windowfocus", "--sync", window});
  run_program("/usr/bin/timeout", {"10", "/usr/bin/xdotool", "key", "ctrl+q"});
  if (!quorin::testing::exited_within(running, std::chrono::seconds(20))) {
    quorin::testing::kill_program(running);
    FAIL() << "did not quit";
  }
  const auto result = quorin::testing::finish_program(running);
  ASSERT_EQ(result.status, 0) << result.err;

  const std::string stats = read_file(home.path() / "cfg/quorin/dirstats.ini");
  EXPECT_EQ(counts_line(stats, folder + "/photos"), "1 3 4010") << stats;
  EXPECT_EQ(counts_line(stats, folder + "/empty"), "0 0 0") << stats;
  const std::string log = read_file(home.path() / "cfg/quorin/exit.log");
  EXPECT_NE(log.find("[2] dirstats.ini 落盘 完成"), std::string::npos) << log;
}

}  // namespace
}  // namespace quorin::app
