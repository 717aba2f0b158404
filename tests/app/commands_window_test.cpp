// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::within;

// "+ Add command" on the Custom Commands page opens the editor; a name, a
// program and its arguments typed there are stored, and the command is
// offered in the file's right-click menu, where choosing it runs it.
TEST(CommandsWindow, ACommandTypedOnThePageRunsFromTheFileMenu) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "");
  home.write("cfg/quorin/config.ini", "language = en\n");
  const std::filesystem::path ran = home.path() / "files/ran.txt";
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        const auto press_at = [&](const char* x, const char* y, const char* button) {
          on_window(w, {"mousemove", "--window", "%W", x, y, "click", button});
        };
        const auto type_line = [&](const char* text) {
          on_window(w, {"key", "ctrl+a"});
          on_window(w, {"type", "--delay", "20", text});
          on_window(w, {"key", "Return"});
        };
        on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
        on_window(w, {"type", "--delay", "20", "Custom Commands"});
        on_window(w, {"key", "Return"});
        // In a 900 × 640 window with no commands yet: "+ Add command", then
        // the editor's Name, Program and Arguments rows.
        press_at("252", "264", "1");
        press_at("409", "134", "1");
        type_line("Touch it");
        press_at("409", "174", "1");
        type_line("/usr/bin/touch");
        press_at("409", "214", "1");
        type_line("%D/ran.txt");
        for (int i = 0; i < 3; ++i) on_window(w, {"key", "Escape"});
        // The file's menu, searched for the command by its name.
        press_at("312", "134", "3");
        on_window(w, {"key", "slash"});
        on_window(w, {"type", "--delay", "20", "Touch it"});
        on_window(w, {"key", "Return"});
        within(std::chrono::seconds(5), [&] { return std::filesystem::exists(ran); });
      });
  ASSERT_TRUE(session);
  EXPECT_TRUE(std::filesystem::exists(ran));
  const std::string stored = read_file(home.path() / "cfg/quorin/commands.ini");
  EXPECT_NE(stored.find("label = Touch it\n"), std::string::npos) << stored;
  EXPECT_NE(stored.find("exec = /usr/bin/touch\n"), std::string::npos) << stored;
}

// A command whose script is a shell's "-c", chosen from the right-click
// menu of a file whose name holds shell code: the script gets the name as
// data and writes it to its log byte for byte; the code in it never runs.
TEST(CommandsWindow, AShellCommandFromTheFileMenuTakesAHostileNameAsData) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const std::string name = "holiday$(touch PWNED).jpg";
  const std::filesystem::path item = home.write("files/" + name, "");
  home.write("cfg/quorin/config.ini", "language = en\n");
  home.write("cfg/quorin/commands.ini",
             "[cmd.c1]\nlabel = Log the name\nexec = sh\nargs = -c \"echo %1 >> log\"\non = file\n");
  const std::filesystem::path log = home.path() / "files/log";
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        const std::vector<char> before = picture.settled();
        on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "312", "134", "click", "3"});
        // The menu is open once the window shows something else.
        ASSERT_TRUE(quorin::testing::eventually([&] { return picture.settled() != before; },
                                                std::chrono::seconds(10)));
        on_window(w, {"key", "slash"});
        on_window(w, {"type", "--delay", "20", "Log the name"});
        on_window(w, {"key", "Return"});
        quorin::testing::eventually([&] { return !read_file(log).empty(); }, std::chrono::seconds(5));
      });
  ASSERT_TRUE(session);
  EXPECT_EQ(read_file(log), item.string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(home.path() / "files/PWNED"));
}

}  // namespace
}  // namespace quorin::app
