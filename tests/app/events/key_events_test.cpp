#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_on_files.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::run_program;
using quorin::testing::TempDir;
using quorin::testing::window_of;
using quorin::testing::windows_of;
using quorin::testing::xdotool;

using Started = quorin::testing::ProgramWindow;
Started start_on_files(const TempDir& home) { return quorin::testing::start_on_files(QUORIN_BINARY, home); }

// Control+Q into the window until the program ends (a few tries, as the
// window may not have the focus yet); true when it ended by itself.
bool quit_by_key(Started& started) {
  const bool ended = quorin::testing::quit_with_control_q(started.running, started.window);
  return ended;
}

// Keys typed into the window reach the key bindings: new tabs open and
// close without touching the window, Control+N opens a second window, and
// Control+Q leaves through the whole exit sequence.
TEST(KeyEvents, TabAndWindowKeysWorkAndControlQQuits) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("files/inner");
  Started started = start_on_files(home);
  auto& running = started.running;
  const std::string& window = started.window;
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  xdotool({"windowfocus", "--sync", window});

  // Closing the last tab leaves the start page, never the window.
  xdotool({"key", "--delay", "50", "ctrl+t", "ctrl+w", "ctrl+w", "ctrl+w"});
  EXPECT_FALSE(quorin::testing::exited_within(running, std::chrono::milliseconds(500)));

  xdotool({"key", "ctrl+n"});
  std::size_t shown = 1;
  // The program makes its window in its own time.
  quorin::testing::within(std::chrono::seconds(10), [&] {
    shown = windows_of(running.pid, false).size();
    return shown >= 2;
  });
  EXPECT_EQ(shown, 2U) << "Control+N opens a second window";

  const bool ended = quit_by_key(started);
  const auto result = quorin::testing::finish_program(running);
  ASSERT_TRUE(ended) << result.err;
  EXPECT_EQ(result.status, 0) << result.err;

  const std::string log = read_file(home.path() / "cfg/quorin/exit.log");
  EXPECT_NE(log.find("[1] drain: QuitApp → event_loop.exit()"), std::string::npos) << log;
  EXPECT_EQ(log.find("CloseRequested"), std::string::npos) << "the key, not a close request, ended it";
  const std::string last_line = "[4] main 返回 → 运行时收尾 → 进程退出";
  const auto end = log.find_last_not_of('\n');
  ASSERT_NE(end, std::string::npos) << log;
  EXPECT_EQ(log.substr(0, end + 1).ends_with(last_line), true) << log;
}

// Alt+R switches the name search to regular expressions, a setting the
// exit writes to config.ini.
TEST(KeyEvents, TheRegexSearchModeKeyChangesTheStoredSetting) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("files");
  Started started = start_on_files(home);
  ASSERT_FALSE(started.window.empty()) << quorin::testing::finish_program(started.running).err;

  xdotool({"windowfocus", "--sync", started.window});
  xdotool({"key", "alt+r"});
  const bool ended = quit_by_key(started);
  const auto result = quorin::testing::finish_program(started.running);
  ASSERT_TRUE(ended) << result.err;
  const std::string config = read_file(home.path() / "cfg/quorin/config.ini");
  EXPECT_NE(config.find("search_mode = 2"), std::string::npos) << config;
}

// The new-folder key records an activity; the exit writes it in front of the
// history that earlier runs left, which start-up read and cut to the
// configured capacity (50 entries here).
TEST(KeyEvents, NewFolderJoinsTheActivityOfEarlierRuns) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "activity_retain = 1\n");
  std::string earlier = "schema = 1\n";
  for (int i = 0; i < 60; ++i) earlier += "\n[a]\nt = 1\nk = copy\nn = 1\nf = 0\nd = /earlier/" + std::to_string(i) + "\n";
  home.write("cfg/quorin/activity.ini", earlier);
  Started started = start_on_files(home);
  ASSERT_FALSE(started.window.empty()) << quorin::testing::finish_program(started.running).err;

  xdotool({"windowfocus", "--sync", started.window});
  xdotool({"key", "ctrl+shift+n"});
  const auto files = home.path() / "files";
  // The key makes the folder on a worker.
  quorin::testing::within(std::chrono::seconds(10), [&] { return !std::filesystem::is_empty(files); });
  EXPECT_FALSE(std::filesystem::is_empty(files)) << "the key made no folder";
  // The new folder's name is open for typing: Enter keeps the name given.
  xdotool({"key", "Return"});
  const bool ended = quit_by_key(started);
  const auto result = quorin::testing::finish_program(started.running);
  ASSERT_TRUE(ended) << result.err;

  const std::string saved = read_file(home.path() / "cfg/quorin/activity.ini");
  std::size_t blocks = 0;
  for (auto at = saved.find("[a]"); at != std::string::npos; at = saved.find("[a]", at + 1)) ++blocks;
  EXPECT_EQ(blocks, 50U) << saved;
  EXPECT_TRUE(saved.starts_with("schema = 1\n\n[a]\n")) << saved;
  EXPECT_NE(saved.find("k = newdir"), std::string::npos) << saved;
  EXPECT_LT(saved.find("k = newdir"), saved.find("d = /earlier/0\n")) << saved;
  EXPECT_NE(saved.find("d = /earlier/48\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("d = /earlier/49\n"), std::string::npos) << saved;
}

}  // namespace
}  // namespace quorin::app
