// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/program_window.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::TempDir;
using quorin::testing::windowed;

std::optional<bool> sidebar_open(const std::optional<store::Session>& session) {
  if (!session || session->windows.size() != 1 || !session->windows.front().sidebar) return std::nullopt;
  return session->windows.front().sidebar->open;
}

// With no session to restore, the window's sidebar is as the settings keep
// it: closed after `sidebar_expanded = false`; Ctrl+B opens it, and the exit
// writes the open sidebar back into config.ini, so the next start without a
// session shows it.
TEST(SidebarToggleWindow, ASidebarClosedInTheSettingsStartsClosedAndControlBOpensIt) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\nsidebar_expanded = false\n");
  const std::string folder = (home.path() / "files").string();
  const auto untouched = quorin::testing::run_on_window(QUORIN_BINARY, home, folder, [](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W"});
  });
  EXPECT_EQ(sidebar_open(untouched), false);

  std::filesystem::remove(home.path() / "cfg/quorin/session.ini");
  const auto toggled = quorin::testing::run_on_window(QUORIN_BINARY, home, folder, [](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+b"});
  });
  EXPECT_EQ(sidebar_open(toggled), true);
  EXPECT_NE(quorin::testing::read_file(home.path() / "cfg/quorin/config.ini").find("sidebar_expanded = true"), std::string::npos);
}

// A first start (no config.ini at all) shows the sidebar.
TEST(SidebarToggleWindow, AFirstStartShowsTheSidebar) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  const auto first = quorin::testing::run_on_window(QUORIN_BINARY, home, (home.path() / "files").string(),
                                                    [](const std::string& w) { on_window(w, {"windowfocus", "--sync", "%W"}); });
  EXPECT_EQ(sidebar_open(first), true);
}

}  // namespace
}  // namespace quorin::app
