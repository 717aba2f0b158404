/*
 * Checks the file clipboard between the running program and xclip on a real X display. Each test
 * starts the program on a folder in a temporary home, finds its window, sends it keys through
 * xdotool and reads the outcome from xclip or from the disk. The clipboard belongs to the whole
 * display and is answered by other processes, so results are waited for within bounds, and the
 * tests skip when the display or the tools are missing.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using namespace std::chrono_literals;
using quorin::testing::run_program;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

std::string clipboard_as(const std::string& target) {
  // An X selection is answered by the process that owns it, so an owner that never replies could
  // keep xclip waiting; timeout ends it after 5 seconds.
  return run_program("/usr/bin/timeout", {"5", "/usr/bin/xclip", "-o", "-selection", "clipboard", "-t", target}).out;
}

// The clipboard's answer for the target once it equals `wanted`, else the
// last answer after about ten seconds (bounded waiting on another process).
std::string clipboard_once(const std::string& target, const std::string& wanted) {
  // Kept outside the wait so that running out of time still returns the last answer, which the
  // failed comparison then shows.
  std::string got;
  quorin::testing::within(std::chrono::seconds(10), [&] {
    got = clipboard_as(target);
    return got == wanted;
  });
  return got;
}

struct Program {
  quorin::testing::RunningProgram running;
  std::string window;
};

Program open_folder(const TempDir& home, const std::filesystem::path& folder) {
  Program p{.running = quorin::testing::start_program(QUORIN_BINARY, {folder.string()}, home.path().string(),
                                                      quorin::testing::program_home_env(home.path().string())),
            .window = {}};
  // Empty when no window was found, so the tests check it before sending keys.
  p.window = quorin::testing::window_of(p.running.pid);
  return p;
}

TEST(DesktopClipboardWindow, CopyAndCutOfferTheSelectionToOtherPrograms) {
  if (!quorin::testing::windowed_with_clipboard()) GTEST_SKIP() << "no display, xclip or xdotool";
  TempDir home;
  const auto one = home.write("files/one.txt", "1");
  const auto two = home.write("files/two words.txt", "2");
  Program p = open_folder(home, home.path() / "files");
  ASSERT_FALSE(p.window.empty()) << quorin::testing::finish_program(p.running).err;

  // Each URI ends in CR LF, the last one too, and the space in the second name becomes %20.
  const std::string uris =
      "file://" + one.string() + "\r\nfile://" + home.path().string() + "/files/two%20words.txt\r\n";
  xdotool({"windowfocus", "--sync", p.window});
  xdotool({"key", "--delay", "100", "ctrl+a", "ctrl+c"});
  EXPECT_EQ(clipboard_once("text/uri-list", uris), uris);
  // The wait above has already seen the copy arrive, so one read is enough. As text the paths stay
  // unescaped, joined by a line feed with none at the end.
  EXPECT_EQ(clipboard_as("UTF8_STRING"), one.string() + "\n" + two.string());

  xdotool({"windowfocus", "--sync", p.window});
  xdotool({"key", "ctrl+x"});
  // This format starts with the word cut, then has one URI per line, with plain line feeds and no
  // final one.
  const std::string cut = "cut\nfile://" + one.string() + "\nfile://" + home.path().string() + "/files/two%20words.txt";
  EXPECT_EQ(clipboard_once("x-special/gnome-copied-files", cut), cut);

  const auto closed = quorin::testing::close_program_window(p.running);
  EXPECT_TRUE(closed.ended) << closed.result.err;
}

TEST(DesktopClipboardWindow, FilesAnotherProgramCopiedPasteWithControlV) {
  if (!quorin::testing::windowed_with_clipboard()) GTEST_SKIP() << "no display, xclip or xdotool";
  TempDir home;
  const auto source = home.write("elsewhere/a b.txt", "theirs");
  home.mkdir("files");
  // The list holds a comment line, a localhost host and an escaped space: pasting has to skip the
  // first, accept the second and decode the third to reach "a b.txt".
  const auto list = home.write("list", "# from another program\r\nfile://localhost" + home.path().string() +
                                           "/elsewhere/a%20b.txt\r\n");
  // Started without a wrapper, so that ending it ends xclip itself.
  auto xclip = quorin::testing::start_program(
      "/usr/bin/xclip", {"-quiet", "-i", "-selection", "clipboard", "-t", "text/uri-list", list.string()});
  Program p = open_folder(home, home.path() / "files");
  ASSERT_FALSE(p.window.empty()) << quorin::testing::finish_program(p.running).err;

  const auto pasted = home.path() / "files/a b.txt";
  // The key goes again while a window still taking the focus loses it.
  for (int attempt = 0; attempt < 5 && !std::filesystem::exists(pasted); ++attempt) {
    xdotool({"windowfocus", "--sync", p.window});
    xdotool({"key", "ctrl+v"});
    quorin::testing::within(std::chrono::seconds(2), [&] { return std::filesystem::exists(pasted); });
  }
  // xclip serves the selection only while it runs, so it is ended after the wait for the pasted
  // file and not before.
  quorin::testing::kill_program(xclip);
  EXPECT_EQ(quorin::testing::read_file(pasted), "theirs");
  EXPECT_TRUE(std::filesystem::exists(source)) << "copied, not moved";

  const auto closed = quorin::testing::close_program_window(p.running);
  EXPECT_TRUE(closed.ended) << closed.result.err;
}

}  // namespace
}  // namespace quorin::app
