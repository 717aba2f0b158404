#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/locations/location_token.h"
#include "store/session/session_file.h"
#include "store/session/snapshot_tokens.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::TempDir;

using quorin::testing::window_of;
using quorin::testing::xdotool;

// Waits (bounded) until the file holds the text.
bool file_comes_to_hold(const std::filesystem::path& file, const std::string& text) {
  for (int i = 0; i < 500; ++i) {
    if (read_file(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// A folder A with three files, and B beside it, under `home`/files.
struct Files : TempDir {
  Files() {
    for (const char* name : {"alpha.txt", "beta.txt", "gamma.txt"}) write(std::string("files/A/") + name, name);
    mkdir("files/B");
  }
  std::string at(std::string_view relative) const { return (path() / "files" / relative).string(); }
  std::filesystem::path config(std::string_view name) const { return path() / "cfg/quorin" / name; }
};

// Runs the program with the arguments; when `keys` are given they are pressed
// in turn in its window and the program waits until activity.ini holds
// `wait_for` before its window is closed.
quorin::testing::ProgramResult run_and_close(const Files& home, const std::vector<std::string>& args,
                                             const std::vector<std::string>& keys = {},
                                             const std::string& wait_for = {}) {
  auto running = quorin::testing::start_program(QUORIN_BINARY, args, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = window_of(running.pid);
  if (window.empty()) {
    quorin::testing::kill_program(running);
    ADD_FAILURE() << "no window";
    return quorin::testing::finish_program(running);
  }
  if (!keys.empty()) {
    xdotool({"windowfocus", "--sync", window});
    std::vector<std::string> press{"key"};
    press.insert(press.end(), keys.begin(), keys.end());
    xdotool(press);
    EXPECT_TRUE(file_comes_to_hold(home.config("activity.ini"), wait_for)) << read_file(home.config("activity.ini"));
  }
  auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  return result;
}

const store::SnapshotLeaf* only_leaf(const store::Session& session) {
  if (session.windows.size() != 1) return nullptr;
  return std::get_if<store::SnapshotLeaf>(&session.windows.front().snapshot.root.content);
}

std::vector<std::string> locations_of(const store::SnapshotLeaf& leaf) {
  std::vector<std::string> locations;
  for (const auto& tab : leaf.tabs) locations.push_back(tab.location);
  return locations;
}

// With no session, the reveal makes a window on the item's folder with the
// item selected: copying then copies that item alone.
TEST(ExternalOpenRun, RevealWindowShowsTheItemSelected) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  Files home;
  const std::string item = home.at("A/beta.txt");
  auto run = run_and_close(home, {"--reveal-window=" + item}, {"ctrl+c"}, "k = copy");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string activity = read_file(home.config("activity.ini"));
  EXPECT_NE(activity.find("n = 1\n"), std::string::npos) << activity;
  EXPECT_NE(activity.find("i = " + item + "\n"), std::string::npos) << activity;
  const store::Session session = store::parse_session(read_file(home.config("session.ini")), fs::kSnapshotCodec);
  const store::SnapshotLeaf* leaf = only_leaf(session);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(locations_of(*leaf), std::vector<std::string>{home.at("A")});
}

// A restored window whose background tab shows the folder: the request
// (written with a trailing slash) activates that tab and adds none.
TEST(ExternalOpenRun, ARestoredTabShowingTheFolderIsActivated) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  Files home;
  store::SnapshotLeaf saved;
  for (const char* folder : {"B", "A"}) {
    store::TabSnapshot tab;
    tab.location = home.at(folder);
    saved.tabs.push_back(tab);
  }
  saved.active = 0;
  store::Session session;
  store::SessionWindow window;
  window.snapshot.root = store::SnapshotNode{saved};
  session.windows.push_back(window);
  home.write("cfg/quorin/session.ini", store::format_session(session, fs::kSnapshotCodec));

  auto run = run_and_close(home, {"--open-window=" + home.at("A") + "/"});
  ASSERT_EQ(run.status, 0) << run.err;
  const store::Session after = store::parse_session(read_file(home.config("session.ini")), fs::kSnapshotCodec);
  const store::SnapshotLeaf* leaf = only_leaf(after);
  ASSERT_NE(leaf, nullptr) << read_file(home.config("session.ini"));
  EXPECT_EQ(locations_of(*leaf), (std::vector<std::string>{home.at("B"), home.at("A")}));
  EXPECT_EQ(leaf->active, 1U);
}

// A folder opened from outside into a restored window whose only tab is the
// start page shows the view remembered for it, as it does in a window of
// its own: sorted by size, largest first, the larger file is the first row,
// which Home then takes and Control+C copies.
TEST(ExternalOpenRun, TheFolderOpenedIntoARestoredWindowShowsItsRememberedView) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  Files home;
  home.write("files/C/a_small.txt", "x");
  home.write("files/C/b_large.txt", std::string(4096, 'x'));
  home.write("cfg/quorin/config.ini", "view_ownership = 3\n");
  home.write("cfg/quorin/folder-views.ini", "v = 5 sk:size,sa:0 " + home.at("C") + "\n");
  store::SnapshotLeaf saved;
  saved.tabs.emplace_back().location = fs::welcome_location();
  store::Session session;
  session.windows.emplace_back().snapshot.root = store::SnapshotNode{saved};
  home.write("cfg/quorin/session.ini", store::format_session(session, fs::kSnapshotCodec));

  auto run = run_and_close(home, {"--open-window=" + home.at("C")}, {"Home", "ctrl+c"}, "k = copy");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string activity = read_file(home.config("activity.ini"));
  EXPECT_NE(activity.find("i = " + home.at("C/b_large.txt") + "\n"), std::string::npos) << activity;
  const store::Session after = store::parse_session(read_file(home.config("session.ini")), fs::kSnapshotCodec);
  const store::SnapshotLeaf* leaf = only_leaf(after);
  ASSERT_NE(leaf, nullptr) << read_file(home.config("session.ini"));
  ASSERT_EQ(locations_of(*leaf), std::vector<std::string>{home.at("C")});
  EXPECT_EQ(store::sort_key_token(leaf->tabs[0].sort_key), "size");
  EXPECT_FALSE(leaf->tabs[0].ascending);
}

}  // namespace
}  // namespace quorin::app
