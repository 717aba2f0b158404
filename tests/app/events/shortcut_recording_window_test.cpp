#include <chrono>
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

using namespace std::chrono_literals;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

quorin::testing::ProgramWindow start(const TempDir& home) {
  return quorin::testing::start_on_files(QUORIN_BINARY, home);
}

// Opens the Keyboard Shortcuts page from the palette.
void open_shortcuts_page(const std::string& window) {
  xdotool({"windowfocus", "--sync", window});
  xdotool({"key", "--delay", "200", "ctrl+comma"});
  xdotool({"type", "--delay", "30", "Keyboard Shortcuts"});
  xdotool({"key", "--delay", "200", "Return"});
}

// On that page: filters to the action named `action`, starts recording
// for it with Enter, then presses `keys`.
void record_for(const std::string& action, std::vector<std::string> keys) {
  xdotool({"key", "--delay", "200", "ctrl+a", "BackSpace"});
  xdotool({"type", "--delay", "30", action});
  std::vector<std::string> args = {"key", "--delay", "200", "Return"};
  args.insert(args.end(), keys.begin(), keys.end());
  xdotool(args);
}

// On the Keyboard Shortcuts page, Enter on "Delete Permanently" waits for
// a key and F7 becomes its shortcut: config.ini keeps it, and after a
// restart F7 asks to delete the selected file and Enter deletes it.
TEST(ShortcutRecordingWindow, ARecordedKeyIsKeptAndActsAfterARestart) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const auto victim = home.write("files/victim.txt", "v");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  {
    quorin::testing::ProgramWindow p = start(home);
    ASSERT_FALSE(p.window.empty()) << quorin::testing::finish_program(p.running).err;
    open_shortcuts_page(p.window);
    record_for("Delete Permanently", {"shift", "F7", "Escape", "Escape"});
    const bool ended = quorin::testing::quit_with_control_q(p.running, p.window);
    const auto result = quorin::testing::finish_program(p.running);
    ASSERT_TRUE(ended) << result.err;
  }
  const std::string config = read_file(home.path() / "cfg/quorin/config.ini");
  EXPECT_NE(config.find("keybind.DeletePermanent = F7\n"), std::string::npos) << config;

  quorin::testing::ProgramWindow p = start(home);
  ASSERT_FALSE(p.window.empty()) << quorin::testing::finish_program(p.running).err;
  // Keys can be lost while the window still takes the focus: asked again
  // a few times, waiting on the delete job in between.
  for (int attempt = 0; attempt < 5 && std::filesystem::exists(victim); ++attempt) {
    xdotool({"windowfocus", "--sync", p.window});
    xdotool({"key", "--delay", "300", "ctrl+a", "F7", "Return"});
    quorin::testing::within(std::chrono::seconds(2), [&] { return !std::filesystem::exists(victim); });
  }
  EXPECT_FALSE(std::filesystem::exists(victim));
  const bool ended = quorin::testing::quit_with_control_q(p.running, p.window);
  const auto result = quorin::testing::finish_program(p.running);
  EXPECT_TRUE(ended) << result.err;
}

// Waits, a bounded time, until the file's text holds (or no longer holds)
// `part`; gives the last text read.
std::string file_text_when(const std::filesystem::path& file, const std::string& part, bool held) {
  std::string text;
  quorin::testing::within(std::chrono::seconds(10), [&] {
    text = read_file(file);
    return (text.find(part) != std::string::npos) == held;
  });
  return text;
}

// The page records the keys the desktop expects for its two deletes after
// they were moved elsewhere: Shift+Delete for "Delete Permanently" and
// Delete for "Delete to Trash". config.ini drops the moved bindings, and
// after a restart Delete trashes the cursor file while Shift+Delete asks
// and deletes the other one for good.
TEST(ShortcutRecordingWindow, DeleteKeysRecordedByPressingThemActAfterARestart) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const auto trashed = home.write("files/a.txt", "a");
  const auto removed = home.write("files/b.txt", "b");
  const auto config_file = home.write("cfg/quorin/config.ini",
                                      "quickbar_layout = off\nkeybind.Delete = F8\nkeybind.DeletePermanent = F9\n");
  {
    quorin::testing::ProgramWindow p = start(home);
    ASSERT_FALSE(p.window.empty()) << quorin::testing::finish_program(p.running).err;
    open_shortcuts_page(p.window);
    record_for("Delete Permanently", {"shift+Delete"});
    record_for("Delete to Trash", {"Delete"});
    const std::string config = file_text_when(config_file, "keybind.", false);
    EXPECT_EQ(config.find("keybind."), std::string::npos) << config;
    xdotool({"key", "--delay", "200", "Escape", "Escape"});
    const bool ended = quorin::testing::quit_with_control_q(p.running, p.window);
    const auto result = quorin::testing::finish_program(p.running);
    ASSERT_TRUE(ended) << result.err;
  }
  EXPECT_EQ(read_file(config_file).find("keybind."), std::string::npos) << read_file(config_file);

  quorin::testing::ProgramWindow p = start(home);
  ASSERT_FALSE(p.window.empty()) << quorin::testing::finish_program(p.running).err;
  const char* data_home = std::getenv("XDG_DATA_HOME");
  const std::filesystem::path trash =
      data_home != nullptr ? std::filesystem::path(data_home) / "Trash/files" : home.path() / ".local/share/Trash/files";
  // The rows sort a.txt first: Home puts the cursor on it, End on b.txt.
  for (int attempt = 0; attempt < 5 && std::filesystem::exists(trashed); ++attempt) {
    xdotool({"windowfocus", "--sync", p.window});
    xdotool({"key", "--delay", "300", "Home", "Delete"});
    quorin::testing::within(std::chrono::seconds(2), [&] { return !std::filesystem::exists(trashed); });
  }
  EXPECT_FALSE(std::filesystem::exists(trashed));
  EXPECT_EQ(read_file(trash / "a.txt"), "a");
  for (int attempt = 0; attempt < 5 && std::filesystem::exists(removed); ++attempt) {
    xdotool({"windowfocus", "--sync", p.window});
    xdotool({"key", "--delay", "300", "End", "shift+Delete", "Return"});
    quorin::testing::within(std::chrono::seconds(2), [&] { return !std::filesystem::exists(removed); });
  }
  EXPECT_FALSE(std::filesystem::exists(removed));
  EXPECT_FALSE(std::filesystem::exists(trash / "b.txt"));
  const bool ended = quorin::testing::quit_with_control_q(p.running, p.window);
  const auto result = quorin::testing::finish_program(p.running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
