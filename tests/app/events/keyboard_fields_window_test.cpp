// Keys a user types into the real window: vim counts in the file view, Tab
// completing a typed location, Tab crossing the batch-rename fields and a
// settings value field.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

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

// The program on `home`/files, focused; ends it as a user does when the
// test is over and reports whether it ended by itself.
struct Driven {
  explicit Driven(const TempDir& home) : p(quorin::testing::start_on_files(QUORIN_BINARY, home)) {
    if (!p.window.empty()) xdotool({"windowfocus", "--sync", p.window});
  }
  bool quit() {
    const bool ended = quorin::testing::quit_with_control_q(p.running, p.window);
    err = quorin::testing::finish_program(p.running).err;
    return ended;
  }
  quorin::testing::ProgramWindow p;
  std::string err;
};

// The clipboard's text/uri-list once it equals `wanted`, else the last
// answer after about ten seconds.
std::string uri_list_once(const std::string& wanted) {
  std::string got;
  quorin::testing::within(std::chrono::seconds(10), [&] {
    got = quorin::testing::run_program("/usr/bin/timeout",
                                       {"5", "/usr/bin/xclip", "-o", "-selection", "clipboard", "-t", "text/uri-list"})
              .out;
    return got == wanted;
  });
  return got;
}

// In vim mode "12j" moves the cursor twelve rows down from the first of
// thirty files and "y" copies the thirteenth.
TEST(KeyboardFieldsWindow, VimCountMovesTwelveRowsAndYCopies) {
  if (!quorin::testing::windowed() ||
      quorin::testing::run_program("/usr/bin/test", {"-x", "/usr/bin/xclip"}).status != 0) {
    GTEST_SKIP() << "no display, xdotool or xclip";
  }
  TempDir home;
  for (int i = 1; i <= 30; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "files/f%02d.txt", i);
    home.write(name, "x");
  }
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\nvim_mode = true\n");
  Driven d(home);
  ASSERT_FALSE(d.p.window.empty()) << quorin::testing::finish_program(d.p.running).err;
  const auto uri = [&](const char* name) { return "file://" + (home.path() / "files" / name).string() + "\r\n"; };
  // "gg" puts the cursor on the first file, which "y" copies; keys sent
  // while the window still takes the focus can be lost, so this is asked
  // again until it holds.
  std::string first;
  for (int attempt = 0; attempt < 5 && first != uri("f01.txt"); ++attempt) {
    xdotool({"windowfocus", "--sync", d.p.window});
    xdotool({"key", "--delay", "200", "g", "g", "y"});
    first = uri_list_once(uri("f01.txt"));
  }
  ASSERT_EQ(first, uri("f01.txt"));
  xdotool({"key", "--delay", "200", "1", "2", "j", "y"});
  EXPECT_EQ(uri_list_once(uri("f13.txt")), uri("f13.txt"));
  EXPECT_TRUE(d.quit()) << d.err;
}

// Tab in the location entry completes the typed folder name with its
// separator, so that the next typed letters name a folder inside it; Enter
// opens that one (the session written at the exit shows it).
TEST(KeyboardFieldsWindow, TabCompletesTheTypedLocation) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files/inner/deep");
  home.mkdir("files/other");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  Driven d(home);
  ASSERT_FALSE(d.p.window.empty()) << quorin::testing::finish_program(d.p.running).err;
  xdotool({"key", "--delay", "150", "ctrl+l"});
  xdotool({"type", "--delay", "20", (home.path() / "files/inn").string()});
  xdotool({"key", "--delay", "300", "Tab"});
  xdotool({"type", "--delay", "20", "deep"});
  xdotool({"key", "--delay", "300", "Return"});
  ASSERT_TRUE(d.quit()) << d.err;
  const std::string session = read_file(home.path() / "cfg/quorin/session.ini");
  EXPECT_NE(session.find("Y " + (home.path() / "files/inner/deep").string() + "\n"), std::string::npos) << session;
}

// In the batch-rename bar Tab crosses from the pattern to the replacement:
// "foo", Tab, "bar" and Enter rename every selected file.
TEST(KeyboardFieldsWindow, TabCrossesTheBatchRenameFields) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/foo1.txt", "1");
  home.write("files/foo2.txt", "2");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  Driven d(home);
  ASSERT_FALSE(d.p.window.empty()) << quorin::testing::finish_program(d.p.running).err;
  xdotool({"key", "--delay", "200", "ctrl+a", "ctrl+F2"});
  xdotool({"type", "--delay", "30", "foo"});
  xdotool({"key", "--delay", "200", "Tab"});
  xdotool({"type", "--delay", "30", "bar"});
  xdotool({"key", "--delay", "200", "Return"});
  const auto renamed = home.path() / "files/bar2.txt";
  quorin::testing::within(std::chrono::seconds(5), [&] { return std::filesystem::exists(renamed); });
  EXPECT_EQ(read_file(home.path() / "files/bar1.txt"), "1");
  EXPECT_EQ(read_file(renamed), "2");
  EXPECT_TRUE(d.quit()) << d.err;
}

// The settings' "Specific Folder" field takes the keys while open: Enter
// on its row opens it, the typed folder replaces its text and Enter keeps
// it in config.ini.
TEST(KeyboardFieldsWindow, TheSpecificFolderFieldTakesTypingAndEnter) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const auto folder = home.path() / "files/start here";
  home.mkdir("files/start here");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\nnew_tab_dir = 2\n");
  Driven d(home);
  ASSERT_FALSE(d.p.window.empty()) << quorin::testing::finish_program(d.p.running).err;
  xdotool({"key", "--delay", "200", "ctrl+comma"});
  xdotool({"type", "--delay", "30", "Specific Folder"});
  xdotool({"key", "--delay", "300", "Return", "ctrl+a", "BackSpace"});
  xdotool({"type", "--delay", "20", folder.string()});
  xdotool({"key", "--delay", "300", "Return", "Escape"});
  ASSERT_TRUE(d.quit()) << d.err;
  const std::string config = read_file(home.path() / "cfg/quorin/config.ini");
  EXPECT_NE(config.find("new_tab_custom_dir = " + folder.string() + "\n"), std::string::npos) << config;
}

}  // namespace
}  // namespace quorin::app
