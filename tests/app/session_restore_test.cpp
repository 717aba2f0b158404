#include <chrono>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location_token.h"
#include "store/layouts/layouts_ini.h"
#include "store/session/session_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"
#include "support/drawn_mark.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::run_program;
using quorin::testing::TempDir;

using quorin::testing::home_env;

using quorin::testing::window_of;

// Starts the program, types the keys (chords separated by blanks) into its
// window, then closes it the way the window manager's close button does.
quorin::testing::ProgramResult run_type_and_close(const TempDir& home, const std::vector<std::string>& args,
                                                  const std::string& keys) {
  auto running = quorin::testing::start_program(QUORIN_BINARY, args, home.path().string(), home_env(home));
  const std::string window = window_of(running.pid);
  if (window.empty()) {
    quorin::testing::kill_program(running);
    ADD_FAILURE() << "no window";
    return quorin::testing::finish_program(running);
  }
  if (!keys.empty()) {
    run_program("/usr/bin/timeout", {"10", "/usr/bin/xdotool", "windowfocus", "--sync", window});
    std::vector<std::string> typing = {"10", "/usr/bin/xdotool", "key", "--delay", "50"};
    std::istringstream chords(keys);
    for (std::string chord; chords >> chord;) typing.push_back(chord);
    run_program("/usr/bin/timeout", typing);
    // The program handles the keys before the close arrives.
    EXPECT_TRUE(quorin::testing::wait_drawn(window));
  }
  auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  return result;
}

store::Session saved_session(const TempDir& home) {
  return store::parse_session(read_file(home.path() / "cfg/quorin/session.ini"), fs::kSnapshotCodec);
}

// The pane of a one-pane, one-window session.
std::optional<store::SnapshotLeaf> single_pane(const TempDir& home) {
  const store::Session session = saved_session(home);
  if (session.windows.size() != 1) return std::nullopt;
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&session.windows.front().snapshot.root.content);
  if (leaf == nullptr) return std::nullopt;
  return *leaf;
}

// The locations of the tabs of a one-pane, one-window session.
std::vector<std::string> single_pane_tabs(const TempDir& home) {
  const auto leaf = single_pane(home);
  if (!leaf) return {};
  std::vector<std::string> locations;
  for (const auto& tab : leaf->tabs) locations.push_back(tab.location);
  return locations;
}

// Closing the window writes its tabs into the session between the exit-log
// lines of that step, after config.ini and tags.ini; a start without a folder brings them back, and its
// own exit writes them again.
TEST(SessionRestore, ClosedWindowComesBackWithItsTabs) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  home.mkdir("files");
  const std::string folder = (home.path() / "files").string();

  auto first = run_type_and_close(home, {folder}, "ctrl+t");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(single_pane_tabs(home), (std::vector<std::string>{folder, folder}));
  const store::Session session = saved_session(home);
  ASSERT_EQ(session.windows.size(), 1U);
  EXPECT_NE(session.windows.front().geometry.kind, store::GeometryKind::None);
  EXPECT_GT(session.windows.front().geometry.width, 0U);
  const std::string log = read_file(home.path() / "cfg/quorin/exit.log");
  const auto config_done = log.find("[2] config.ini 落盘 完成");
  const auto tags_start = log.find("[2] tags.ini 落盘 开始");
  const auto tags_done = log.find("[2] tags.ini 落盘 完成");
  const auto session_start = log.find("[2] session.ini 落盘 开始");
  const auto session_done = log.find("[2] session.ini 落盘 完成");
  const auto all_done = log.find("[2] exiting(): 全部存盘完成");
  ASSERT_NE(config_done, std::string::npos) << log;
  EXPECT_LT(config_done, tags_start) << log;
  EXPECT_LT(tags_start, tags_done) << log;
  EXPECT_LT(tags_done, session_start) << log;
  EXPECT_LT(session_start, session_done) << log;
  EXPECT_LT(session_done, all_done) << log;

  auto second = run_type_and_close(home, {}, "");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(single_pane_tabs(home), (std::vector<std::string>{folder, folder}));
}

// With the new-tab folder set to This PC, Control+T opens a tab on This PC
// beside the folder.
TEST(SessionRestore, NewTabOpensThisPcWhenTheSettingSaysSo) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "new_tab_dir = 1\n");
  const std::string folder = (home.path() / "files").string();

  auto run = run_type_and_close(home, {folder}, "ctrl+t");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto pane = single_pane(home);
  ASSERT_TRUE(pane);
  EXPECT_EQ(single_pane_tabs(home), (std::vector<std::string>{folder, ""}));
  EXPECT_EQ(pane->active, 1U);
}

// Control+Enter on two selected folders opens them as tabs at the end of the
// strip, in the background: the folder's own tab stays active.
TEST(SessionRestore, SelectedFoldersOpenAsBackgroundTabsAtTheEnd) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  home.mkdir("files/one");
  home.mkdir("files/two");
  const std::string folder = (home.path() / "files").string();

  auto run = run_type_and_close(home, {folder}, "ctrl+a ctrl+Return");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto pane = single_pane(home);
  ASSERT_TRUE(pane);
  EXPECT_EQ(single_pane_tabs(home), (std::vector<std::string>{folder, folder + "/one", folder + "/two"}));
  EXPECT_EQ(pane->active, 0U);
}

// A damaged session.ini whose tree nests split inside split without end is
// refused like any malformed tree: the program starts with a fresh window,
// ends normally, and its exit leaves a sound session.ini behind.
TEST(SessionRestore, EndlesslyNestedSplitsStartAFreshWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  std::string damaged = "schema 2\nwindow\nfocused 0\n";
  for (int i = 0; i < 30000; ++i) damaged += "S H 0.5\n";
  home.write("cfg/quorin/session.ini", damaged);

  auto run = run_type_and_close(home, {}, "");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string log = read_file(home.path() / "cfg/quorin/exit.log");
  EXPECT_NE(log.find("[2] session.ini 落盘 完成"), std::string::npos) << log;
  EXPECT_NE(log.find("[2] exiting(): 全部存盘完成"), std::string::npos) << log;
  const store::Session saved = saved_session(home);
  ASSERT_EQ(saved.windows.size(), 1U);
  EXPECT_TRUE(std::holds_alternative<store::SnapshotLeaf>(saved.windows.front().snapshot.root.content));
}

// A benchmark run neither writes the session nor loses the saved one.
TEST(SessionRestore, BenchmarkLeavesTheSessionAlone) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  const std::string saved = "# kept\nschema 2\nwindow\nfocused 0\nL 0 1\nT details name asc folders-first /nowhere\n";
  home.write("cfg/quorin/session.ini", saved);
  auto bench = run_program(QUORIN_BINARY, {"--bench-startup"}, home.path().string(), home_env(home));
  ASSERT_EQ(bench.status, 0) << bench.err;
  EXPECT_EQ(read_file(home.path() / "cfg/quorin/session.ini"), saved);
  EXPECT_NE(bench.err.find("[2] exiting(): 跳过持久化（bench/shot 测量进程）"), std::string::npos) << bench.err;
}

// A window restored with a link to a saved layout puts its panes back into
// that layout at exit, after the folder views, folder statistics, extension
// and plug-in tables and before the session, and the library is written
// after the session.
TEST(SessionRestore, ALinkedWindowWritesItsPanesBackIntoItsLayout) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  home.mkdir("files");
  const std::string folder = (home.path() / "files").string();
  home.write("cfg/quorin/session.ini",
             "schema 2\nwindow\nactive-layout 0\nfocused 0\nL 0 1\nT list name asc mixed " + folder + "\n");
  home.write("cfg/quorin/layouts.ini", "schema 1\nlayout Work\nfocused 0\nL 0 1\nT list name asc mixed /nowhere\n");

  auto run = run_type_and_close(home, {}, "");
  ASSERT_EQ(run.status, 0) << run.err;

  const store::LayoutLibrary layouts =
      store::parse_layouts(read_file(home.path() / "cfg/quorin/layouts.ini"), fs::kSnapshotCodec);
  ASSERT_EQ(layouts.entries.size(), 1U);
  EXPECT_EQ(layouts.entries[0].name, "Work");
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&layouts.entries[0].snapshot.root.content);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->tabs.front().location, folder);
  const store::Session session = saved_session(home);
  ASSERT_EQ(session.windows.size(), 1U);
  EXPECT_EQ(session.windows.front().layout_index, 0U);

  const std::string log = read_file(home.path() / "cfg/quorin/exit.log");
  std::size_t at = 0;
  for (const char* line : {"[2] config.ini 落盘 完成", "[2] folder-views.ini 落盘 开始", "[2] folder-views.ini 落盘 完成",
                           "[2] dirstats.ini 落盘 开始", "[2] dirstats.ini 落盘 完成", "[2] shellext.ini 落盘 开始",
                           "[2] shellext.ini 落盘 完成", "[2] plugins.ini 落盘 开始", "[2] plugins.ini 落盘 完成",
                           "[2] commands.ini 落盘 开始", "[2] commands.ini 落盘 完成",
                           "[2] 活跃布局回存 开始（1 个窗口）", "[2] 活跃布局回存 完成", "[2] session.ini 落盘 完成",
                           "[2] layouts.ini 落盘 开始", "[2] layouts.ini 落盘 完成", "[2] activity.ini 落盘 开始",
                           "[2] activity.ini 落盘 完成"}) {
    const auto found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << log;
    at = found;
  }
  // The folder statistics are written at every exit, changed or not.
  EXPECT_TRUE(std::filesystem::exists(home.path() / "cfg/quorin/dirstats.ini"));
}

// Enter on two selected folders opens each as a new tab after the one that
// showed them.
TEST(SessionRestore, EnterOnTwoSelectedFoldersOpensTwoTabs) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  home.mkdir("files/d1");
  home.mkdir("files/d2");
  const std::string folder = (home.path() / "files").string();
  auto run = run_type_and_close(home, {folder}, "ctrl+a Return");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(single_pane_tabs(home), (std::vector<std::string>{folder, folder + "/d1", folder + "/d2"}));
}

}  // namespace
}  // namespace quorin::app
