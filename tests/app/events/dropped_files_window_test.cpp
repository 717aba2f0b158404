// Files dropped on the window by another program, driven through the X
// drag-and-drop protocol by a small peer that plays the other program.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;
using quorin::testing::within;

std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A sender that lists one file twice drops it once: Control makes the drop
// a copy, and with "keep both" a second listing would copy the file again
// beside the first.
TEST(DroppedFilesWindow, AFileListedTwiceInOneDropIsCopiedOnce) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const std::filesystem::path a = home.write("src/a.txt", "a");
  const std::filesystem::path b = home.write("src/b.txt", "b");
  home.mkdir("dest");
  // A clash keeps both files.
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\nconflict_policy = 3\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "dest").string()},
                                                home.path().string(), quorin::testing::home_env(home));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  const auto rect = quorin::testing::window_place(window).value_or(quorin::testing::ScreenPlace{});

  // The middle of the window lies on the empty list of "dest"; a drop lands
  // where the pointer is.
  const std::string x = std::to_string(rect.x + rect.width / 2);
  const std::string y = std::to_string(rect.y + rect.height / 2);
  quorin::testing::xdotool({"mousemove", "--sync", x, y});
  quorin::testing::xdotool({"windowfocus", "--sync", window, "keydown", "ctrl"});
  const auto dropped = quorin::testing::run_program(
      QUORIN_XDND_CLIENT, {"source", x, y, "file://" + a.string(), "file://" + a.string(), "file://" + b.string()});
  quorin::testing::xdotool({"keyup", "ctrl"});
  // The files are copied in the order listed: the last one's arrival ends it.
  const bool copied =
      within(std::chrono::seconds(10), [&] { return std::filesystem::exists(home.path() / "dest/b.txt"); });

  quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_EQ(dropped.status, 0) << dropped.err;
  ASSERT_TRUE(copied) << result.err;
  EXPECT_EQ(names_in(home.path() / "dest"), (std::set<std::string>{"a.txt", "b.txt"}));
  EXPECT_TRUE(std::filesystem::exists(a)) << "copied, not moved";
}

}  // namespace
}  // namespace quorin::app
