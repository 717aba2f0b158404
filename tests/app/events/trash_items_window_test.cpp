// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

namespace sfs = std::filesystem;
using quorin::testing::kFirstRowX;
using quorin::testing::kFirstRowY;
using quorin::testing::pixel_row;
using quorin::testing::run_program;
using quorin::testing::settled;
using quorin::testing::TempDir;
using quorin::testing::within;
using quorin::testing::xdotool;

// The program on the Trash of a home in a temporary folder, whose Trash
// holds what the test put there: the item `name` in files/ with the record
// `record` in info/.
class TrashWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  }
  sfs::path trash() const { return home.path() / "share/Trash"; }
  void record(const std::string& name, const std::string& lines) {
    home.write("share/Trash/info/" + name + ".trashinfo", "[Trash Info]\n" + lines + "DeletionDate=2026-01-02T03:04:05\n");
  }

  void start() {
    std::vector<std::string> env = quorin::testing::program_home_env_without_quick_bar(home.path().string());
    env.push_back("XDG_DATA_HOME=" + (home.path() / "share").string());
    running = quorin::testing::start_program(QUORIN_BINARY, {"shell:RECYCLEBINFOLDER"}, home.path().string(), env);
    window = quorin::testing::window_of(running.pid);
    ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    id = static_cast<::Window>(std::stoul(window));
    ASSERT_FALSE(settled(display, id).empty());
  }

  // The first row's menu, searched for `label` (its search field has the
  // keys from the start), which is chosen.
  void choose_from_row_menu(const std::string& label) {
    xdotool({"windowfocus", "--sync", window, "mousemove", "--window", window, std::to_string(kFirstRowX),
             std::to_string(kFirstRowY), "click", "3"});
    xdotool({"type", "--delay", "50", label});
    xdotool({"key", "Return"});
  }

  void TearDown() override {
    if (display != nullptr) XCloseDisplay(display);
    if (running.pid > 0) {
      const auto [result, ended] = quorin::testing::close_program_window(running);
      EXPECT_TRUE(ended) << result.err;
    }
  }

  TempDir home;
  quorin::testing::RunningProgram running;
  std::string window;
  Display* display = nullptr;
  ::Window id = 0;
};

// A link to a folder, deleted for good from the Trash, goes as a link: the
// folder it points at keeps its files.
TEST_F(TrashWindow, DeletingALinkToAFolderForGoodKeepsTheFolder) {
  home.write("files/keep/a.txt", "a");
  home.write("files/keep/b.txt", "b");
  sfs::create_directories(trash() / "files");
  sfs::create_directory_symlink(home.path() / "files/keep", trash() / "files/link");
  record("link", "Path=" + (home.path() / "files/link").string() + "\n");
  start();

  choose_from_row_menu("permanently");
  xdotool({"key", "Return"});  // "Delete Permanently", the confirmation's default
  EXPECT_TRUE(within(std::chrono::seconds(5), [&] { return !sfs::exists(sfs::symlink_status(trash() / "files/link")); }))
      << "the link left the Trash";
  EXPECT_FALSE(sfs::exists(trash() / "info/link.trashinfo"));
  EXPECT_TRUE(sfs::is_directory(home.path() / "files/keep"));
  EXPECT_TRUE(sfs::exists(home.path() / "files/keep/a.txt"));
  EXPECT_TRUE(sfs::exists(home.path() / "files/keep/b.txt"));
}

// An item whose record names no place to go back to stays in the Trash, and
// a toast says the restore failed.
TEST_F(TrashWindow, PuttingBackAnItemWithoutAPathFailsWithAToast) {
  home.write("share/Trash/files/orphan.txt", "o");
  record("orphan.txt", "");
  start();
  XWindowAttributes attributes;
  ASSERT_NE(XGetWindowAttributes(display, id, &attributes), 0);
  const int cx = attributes.width / 2;
  const int toast_y = attributes.height - 45;  // the middle of the newest toast
  const auto strip = [&] { return pixel_row(display, id, toast_y, cx - 50, cx + 50); };
  const auto before = strip();
  ASSERT_FALSE(before.empty());

  choose_from_row_menu("restore");
  EXPECT_TRUE(within(std::chrono::seconds(3), [&] { return strip() != before; })) << "a toast shows";
  EXPECT_TRUE(sfs::exists(trash() / "files/orphan.txt"));
  EXPECT_TRUE(sfs::exists(trash() / "info/orphan.txt.trashinfo"));
}

}  // namespace
}  // namespace quorin::app
