// GoogleTest and the session's headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include "fs/locations/location_token.h"
#include "store/session/session_file.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::pixel_row;
using quorin::testing::run_program;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// With the sidebar closed the pane starts 2 px in; the first details row
// spans y 86..108 and each next one 22 px lower; 80 px into the pane lies
// on a short name.
constexpr int kShortNameX = 82;
using quorin::testing::kFirstRowY;
constexpr int kSecondRowY = 119;

using quorin::testing::windowed;

using quorin::testing::within;

// Waits, a bounded time, for the file to leave its folder.
bool gone_within(const std::filesystem::path& file) {
  return within(std::chrono::seconds(5), [&] { return !std::filesystem::exists(file); });
}

// Waits until the window has drawn the input sent so far.
void settle(const std::string& window) { EXPECT_TRUE(quorin::testing::wait_drawn(window)); }

// The program on a folder of the home, copying what is dropped (no menu
// asks), its quick bar off and its sidebar closed.
struct Running {
  quorin::testing::RunningProgram program;
  std::string window;
};
Running start_on(const TempDir& home, const std::string& folder) {
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\ndrag_action_plain = copy\n");
  Running r;
  r.program = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(),
                                             quorin::testing::program_home_env(home.path().string()));
  r.window = quorin::testing::window_of(r.program.pid);
  if (!r.window.empty()) {
    xdotool({"windowfocus", "--sync", r.window, "key", "ctrl+b"});
    // The sidebar slides away and the rows come: a busy machine takes
    // longer than any fixed wait, so wait until the picture holds still.
    quorin::testing::WindowPicture(r.window).settled();
  }
  return r;
}

// Drags the item whose name lies at (kShortNameX, from_y) onto the row at to_y,
// in steps, as a hand would.
void drag_row(const std::string& window, int from_y, int to_y) {
  const std::string x = std::to_string(kShortNameX);
  xdotool({"mousemove", "--window", window, x, std::to_string(from_y), "mousedown", "1"});
  for (int step = 1; step <= 6; ++step) {
    const int y = from_y + (to_y - from_y) * step / 6;
    xdotool({"mousemove", "--window", window, std::to_string(kShortNameX + step), std::to_string(y)});
    // Real time: the pointer moves as a hand does, a step every 40 ms (a
    // window mid-drag is never at rest, so there is no frame to wait for).
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  xdotool({"mouseup", "1"});
}

// The only window's pane of the session its exit wrote.
std::optional<store::SnapshotLeaf> saved_pane(const TempDir& home) {
  const store::Session session =
      store::parse_session(quorin::testing::read_file(home.path() / "cfg/quorin/session.ini"), fs::kSnapshotCodec);
  if (session.windows.size() != 1) return std::nullopt;
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&session.windows.front().snapshot.root.content);
  if (leaf == nullptr) return std::nullopt;
  return *leaf;
}

// Ctrl+Shift+N makes "untitled folder" and opens its name for typing: what
// is typed then, with Enter, becomes its name on disk.
TEST(NewItemsWindow, ANewFolderOpensItsNameForTyping) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/readme.txt", "r");
  const std::filesystem::path files = home.path() / "files";
  Running r = start_on(home, files.string());
  ASSERT_FALSE(r.window.empty()) << quorin::testing::finish_program(r.program).err;

  xdotool({"key", "ctrl+shift+n"});
  ASSERT_TRUE(within(std::chrono::seconds(5), [&] { return std::filesystem::exists(files / "untitled folder"); }));
  settle(r.window);
  xdotool({"type", "--delay", "40", "hello"});
  xdotool({"key", "Return"});
  const bool renamed = within(std::chrono::seconds(5), [&] { return std::filesystem::is_directory(files / "hello"); });

  quorin::testing::quit_with_control_q(r.program, r.window);
  const auto result = quorin::testing::finish_program(r.program);
  EXPECT_TRUE(renamed) << result.err;
  EXPECT_FALSE(std::filesystem::exists(files / "untitled folder"));
}

// A file dropped on a folder row lands there; a background tab of the
// window that shows that folder selects the copy, so that Delete
// there moves exactly the copy to the Trash.
TEST(NewItemsWindow, ATabShowingTheDropFolderSelectsTheDroppedCopy) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/box/aaa.txt", "a");
  home.write("files/note.txt", "n");
  const std::filesystem::path files = home.path() / "files";
  Running r = start_on(home, files.string());
  ASSERT_FALSE(r.window.empty()) << quorin::testing::finish_program(r.program).err;

  // The middle button opens "box" (the first row) in a tab behind this one.
  xdotool({"mousemove", "--window", r.window, std::to_string(kShortNameX), std::to_string(kFirstRowY), "click", "2"});
  settle(r.window);
  drag_row(r.window, kSecondRowY, kFirstRowY);
  const bool copied = within(std::chrono::seconds(5), [&] { return std::filesystem::exists(files / "box/note.txt"); });
  settle(r.window);
  xdotool({"key", "--delay", "200", "ctrl+Tab", "Delete"});
  const bool trashed = gone_within(files / "box/note.txt");

  quorin::testing::quit_with_control_q(r.program, r.window);
  const auto result = quorin::testing::finish_program(r.program);
  EXPECT_TRUE(copied) << result.err;
  EXPECT_TRUE(trashed) << "the copy was the selection of the tab showing box";
  EXPECT_TRUE(std::filesystem::exists(files / "box/aaa.txt"));
  EXPECT_TRUE(std::filesystem::exists(files / "note.txt"));
}

// A file dropped on a folder no tab shows: the toast offers "Go to" (its
// rightmost button), which opens the folder in a new tab with the copy
// selected there.
TEST(NewItemsWindow, GoToOnTheDropToastOpensTheFolderWithTheCopySelected) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/box/aaa.txt", "a");
  home.write("files/note.txt", "n");
  const std::filesystem::path files = home.path() / "files";
  Running r = start_on(home, files.string());
  ASSERT_FALSE(r.window.empty()) << quorin::testing::finish_program(r.program).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(r.window));
  XWindowAttributes attributes;
  ASSERT_NE(XGetWindowAttributes(display, id, &attributes), 0);
  // The middle of the newest toast, 28 px up from the bottom and 34 high.
  const int toast_y = attributes.height - 45;
  const auto toast_row = [&] { return pixel_row(display, id, toast_y, 0, attributes.width); };
  const std::vector<unsigned long> before = toast_row();

  drag_row(r.window, kSecondRowY, kFirstRowY);
  ASSERT_TRUE(within(std::chrono::seconds(5), [&] { return std::filesystem::exists(files / "box/note.txt"); }));
  // The toast's right edge: the last pixel of the row that the toast changed.
  std::optional<int> right;
  ASSERT_TRUE(within(std::chrono::seconds(3), [&] {
    const std::vector<unsigned long> now = toast_row();
    for (int x = static_cast<int>(now.size()) - 1; x > attributes.width / 2; --x) {
      if (now[static_cast<std::size_t>(x)] != before[static_cast<std::size_t>(x)]) {
        right = x;
        return true;
      }
    }
    return false;
  }));
  xdotool({"mousemove", "--window", r.window, std::to_string(*right - 12), std::to_string(toast_y), "click", "1"});
  settle(r.window);
  xdotool({"key", "Delete"});
  const bool trashed = gone_within(files / "box/note.txt");

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(r.program);
  EXPECT_TRUE(ended) << result.err;
  EXPECT_TRUE(trashed) << "the copy was selected in the tab Go to opened";
  EXPECT_TRUE(std::filesystem::exists(files / "box/aaa.txt"));
  EXPECT_TRUE(std::filesystem::exists(files / "note.txt"));
  const std::optional<store::SnapshotLeaf> pane = saved_pane(home);
  ASSERT_TRUE(pane);
  ASSERT_EQ(pane->tabs.size(), 2U);
  EXPECT_EQ(pane->tabs[pane->active].location, (files / "box").string());
}

}  // namespace
}  // namespace quorin::app
