#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::window_of;
using quorin::testing::xdotool;

// Waits, a bounded time, for the file to be there (or gone).
bool exists_within(const std::filesystem::path& file, bool wanted, std::chrono::seconds limit = std::chrono::seconds(10)) {
  return quorin::testing::within(limit, [&] { return std::filesystem::exists(file) == wanted; });
}

// The program on `folder`, focused; empty when no window came.
struct StartedOn {
  quorin::testing::RunningProgram running;
  std::string window;
};

StartedOn start_on(const TempDir& home, const std::filesystem::path& folder) {
  StartedOn s;
  s.running = quorin::testing::start_program(QUORIN_BINARY, {folder.string()}, home.path().string(),
                                             quorin::testing::program_home_env(home.path().string()));
  s.window = window_of(s.running.pid);
  if (s.window.empty()) quorin::testing::kill_program(s.running);
  else xdotool({"windowfocus", "--sync", s.window});
  return s;
}

// Delete moves the cursor item to the Trash and Ctrl+Z brings it back, as
// on the Linux desktop.
TEST(LinuxKeys, DeleteTrashesTheCursorItemAndUndoBringsItBack) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  const auto a = home.write("files/a.txt", "a");
  StartedOn s = start_on(home, home.path() / "files");
  ASSERT_FALSE(s.window.empty()) << quorin::testing::finish_program(s.running).err;

  xdotool({"key", "--delay", "100", "Down", "Delete"});
  const bool trashed = exists_within(a, false);
  xdotool({"key", "ctrl+z"});
  const bool back = exists_within(a, true);

  quorin::testing::quit_with_control_q(s.running, s.window);
  const auto result = quorin::testing::finish_program(s.running);
  EXPECT_TRUE(trashed) << result.err;
  EXPECT_TRUE(back) << result.err;
  EXPECT_EQ(read_file(a), "a");
}

// Ctrl+H shows the hidden folder (it sorts first, so Home and Enter open
// it), and Alt+Left and Alt+Right walk the history: the session written at
// the end holds the three folders with the middle one current.
TEST(LinuxKeys, ControlHShowsHiddenItemsAndAltArrowsWalkTheHistory) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("files/.secret/deep");
  home.mkdir("files/visible");
  StartedOn s = start_on(home, home.path() / "files");
  ASSERT_FALSE(s.window.empty()) << quorin::testing::finish_program(s.running).err;

  xdotool({"key", "--delay", "300", "ctrl+h", "Home", "Return", "Home", "Return", "alt+Left", "alt+Left",
           "alt+Right"});
  const bool ended = quorin::testing::quit_with_control_q(s.running, s.window);
  const auto result = quorin::testing::finish_program(s.running);
  ASSERT_TRUE(ended) << result.err;

  const std::string files = (home.path() / "files").string();
  const std::string session = read_file(home.path() / "cfg/quorin/session.ini");
  const std::string trail = "H 1\nY " + files + "\nY " + files + "/.secret\nY " + files + "/.secret/deep\n";
  EXPECT_NE(session.find(trail), std::string::npos) << session;
}

// Shift+F10 opens the cursor item's menu from the keyboard: typing searches
// it and Enter runs the entry found, here moving the file to the Trash.
TEST(LinuxKeys, ShiftF10OpensTheCursorItemsMenu) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  const auto b = home.write("files/b.txt", "b");
  StartedOn s = start_on(home, home.path() / "files");
  ASSERT_FALSE(s.window.empty()) << quorin::testing::finish_program(s.running).err;

  xdotool({"key", "--delay", "200", "Down", "shift+F10"});
  xdotool({"type", "--delay", "80", "trash"});
  xdotool({"key", "Return"});
  const bool trashed = exists_within(b, false);

  quorin::testing::quit_with_control_q(s.running, s.window);
  const auto result = quorin::testing::finish_program(s.running);
  EXPECT_TRUE(trashed) << result.err;
}

}  // namespace
}  // namespace quorin::app
