// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/program_window.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;

// The Preview plugins page with the test plug-in installed: its state
// button opens the four-entry menu and "Disable" is stored in plugins.ini.
TEST(PluginsWindow, DisableFromThePluginMenuIsStored) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "");
  home.write("cfg/quorin/config.ini", "language = en\n");
  home.write("cfg/quorin/plugins/testplug/plugin.toml",
             "[plugin]\nid = testplug\nname = Test Plugin\nversion = 1.0.0\nprotocol = 1\n[capabilities]\n"
             "tiers = video\nexts = tpx\n[binaries]\nlinux-x86_64 = bin/plugin\n");
  const std::filesystem::path binary = home.path() / "cfg/quorin/plugins/testplug/bin/plugin";
  std::filesystem::create_directories(binary.parent_path());
  std::filesystem::copy_file(std::filesystem::path(QUORIN_BUILD_DIR) / "tests" / "quorin_test_plugin", binary);
  const std::filesystem::path states = home.path() / "cfg/quorin/plugins.ini";
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
        on_window(w, {"type", "--delay", "20", "Preview plugins"});
        on_window(w, {"key", "Return"});
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // In a 900 × 640 window the panel is at (172, 54), 556 wide: the
        // installed row's state button ends at x 700, 157-179 high; the
        // menu opens under it, "Disable" its second entry.
        on_window(w, {"mousemove", "--window", "%W", "660", "168", "click", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        on_window(w, {"mousemove", "--window", "%W", "600", "233", "click", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
      });
  ASSERT_TRUE(session);
  EXPECT_NE(read_file(states).find("p = 0 - testplug"), std::string::npos) << read_file(states);
}

}  // namespace
}  // namespace quorin::app
