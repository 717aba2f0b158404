#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::window_of;
using quorin::testing::xdotool;

// The line of session.ini that begins with the word, empty when none does.
std::string session_line(const std::string& session, const std::string& word) {
  const std::size_t at = session.find("\n" + word + " ");
  if (at == std::string::npos) return {};
  return session.substr(at + 1, session.find('\n', at + 1) - at - 1);
}

// In vim mode the sidebar takes the keyboard with "e": "gt" goes to the
// Tags section, Down to its first tag and Enter opens it in the pane.
// Escape gives the keyboard back; "e" then "e" again leaves and hides the
// sidebar. The session written at the exit shows both.
TEST(SidebarVimWindow, KeysOpenTheFirstTagAndHideTheSidebar) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const auto tagged = home.write("files/alpha.txt", "a");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\nvim_mode = true\n");
  home.write("cfg/quorin/tags.ini", "tag = 1 #ff0000 0 Hot\nf = 1 " + tagged.string() + "\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(), quorin::testing::home_env(home));
  const std::string window = window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;

  xdotool({"windowfocus", "--sync", window});
  xdotool({"key", "--delay", "200", "e", "g", "t", "Down", "Return", "Escape", "e", "e"});
  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  ASSERT_TRUE(ended) << result.err;

  const std::string session = read_file(home.path() / "cfg/quorin/session.ini");
  EXPECT_NE(session_line(session, "T").find("@Tag:1"), std::string::npos) << session;
  EXPECT_TRUE(session_line(session, "sidebar").starts_with("sidebar 0 ")) << session;
}

}  // namespace
}  // namespace quorin::app
