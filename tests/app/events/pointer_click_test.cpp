#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location_token.h"
#include "store/session/session_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/drawn_mark.h"

namespace quorin::app {
namespace {

using quorin::testing::run_program;
using quorin::testing::TempDir;

// The first row of a details list at the default metrics and scale 1: the
// panes start 2 px in; tab strip 30, navigation band 28, 4 px and the
// 22-px column header put it at y 86..108; its name starts 54 px in.
using quorin::testing::kFirstRowX;
using quorin::testing::kFirstRowY;

// Starts the program on `folder`, double-clicks the first row, presses the
// keys (if any), closes the window as the window manager does, and gives
// the only tab of the saved session.
std::optional<store::TabSnapshot> double_click_first_row(const TempDir& home, const std::string& folder,
                                                         const std::string& keys) {
  const std::vector<std::string> env = quorin::testing::program_home_env_without_quick_bar(home.path().string());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(), env);
  const auto found = run_program("/usr/bin/timeout", {"30", "/usr/bin/xdotool", "search", "--sync", "--onlyvisible",
                                                      "--pid", std::to_string(running.pid)});
  const std::string window = found.out.substr(0, found.out.find('\n'));
  const auto clicked =
      run_program("/usr/bin/timeout", {"30", "/usr/bin/xdotool", "windowfocus", "--sync", window, "mousemove",
                                       "--window", window, std::to_string(kFirstRowX), std::to_string(kFirstRowY),
                                       "click", "--repeat", "2", "--delay", "120", "1"});
  EXPECT_EQ(clicked.status, 0) << clicked.err;
  // The program handles the clicks (and keys) before the close arrives.
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
  if (!keys.empty()) {
    run_program("/usr/bin/timeout", {"10", "/usr/bin/xdotool", "key", "--delay", "50", keys});
    EXPECT_TRUE(quorin::testing::wait_drawn(window));
  }
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;

  const store::Session session =
      store::parse_session(quorin::testing::read_file(home.path() / "cfg/quorin/session.ini"), fs::kSnapshotCodec);
  if (session.windows.size() != 1) return std::nullopt;
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&session.windows.front().snapshot.root.content);
  if (leaf == nullptr || leaf->tabs.size() != 1) return std::nullopt;
  return leaf->tabs.front();
}

// A double click on a folder row opens the folder in the tab; going back
// returns to the folder it came from, with the opened one ahead in the
// history.
TEST(PointerClicks, DoubleClickOnAFolderRowOpensItAndBackReturns) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  // Each run gets a home of its own: a saved session would come back.
  TempDir first_home;
  TempDir second_home;
  TempDir files;
  files.mkdir("inner");
  files.write("zz.txt", "x");
  const std::string folder = files.path().string();
  const std::string inner = (files.path() / "inner").string();

  const auto opened = double_click_first_row(first_home, folder, "");
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->location, inner);

  const auto back = double_click_first_row(second_home, folder, "alt+Left");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->location, folder);
  EXPECT_EQ(back->history, (std::vector<std::string>{folder, inner}));
  EXPECT_EQ(back->history_index, 0U);
}

}  // namespace
}  // namespace quorin::app
