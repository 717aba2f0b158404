#include <chrono>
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

// Starts the program (in `folder`, or with no folder when empty), sends the
// keys, quits with Control+Q and gives back the session.ini the exit wrote.
// A quit that never lands fails the test.
std::string session_after_keys(const TempDir& home, const std::string& folder, const std::vector<std::string>& keys) {
  const std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  std::vector<std::string> args;
  if (!folder.empty()) args.push_back(folder);
  auto running = quorin::testing::start_program(QUORIN_BINARY, args, home.path().string(), env);
  const std::string window = window_of(running.pid);
  EXPECT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  if (window.empty()) return {};
  xdotool({"windowfocus", "--sync", window});
  std::vector<std::string> press = {"key", "--delay", "150"};
  press.insert(press.end(), keys.begin(), keys.end());
  xdotool(press);
  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << "Control+Q did not end the program\n" << result.err;
  return read_file(home.path() / "cfg/quorin/session.ini");
}

// A first start without a folder shows the start page; Control+T leaves it
// for a folder tab, so the session no longer holds the start page.
TEST(NewcomerKeys, NewTabLeavesTheStartPage) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  const std::string session = session_after_keys(home, "", {"ctrl+t"});
  EXPECT_NE(session.find("\nT "), std::string::npos) << session;
  EXPECT_EQ(session.find("@Welcome"), std::string::npos) << session;
}

// Typing opens the filter; Escape clears it and the arrows move the cursor
// again (Enter then opens the second folder); Control+T and Control+Q still
// run while the filter has the keyboard.
TEST(NewcomerKeys, KeysAfterTypingToFilter) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("files/a_dir");
  home.mkdir("files/b_dir");
  const std::string files = (home.path() / "files").string();
  const std::string session =
      session_after_keys(home, files, {"x", "Escape", "Down", "Down", "Return", "y", "ctrl+t", "z"});
  EXPECT_NE(session.find("Y " + files + "/b_dir\n"), std::string::npos) << session;
  std::size_t tabs = 0;
  for (std::size_t at = session.find("\nT "); at != std::string::npos; at = session.find("\nT ", at + 1)) ++tabs;
  EXPECT_EQ(tabs, 2U) << session;
}

}  // namespace
}  // namespace quorin::app
