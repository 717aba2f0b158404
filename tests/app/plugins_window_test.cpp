// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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
        // In a 900 × 640 window the panel is at (172, 54), 556 wide: the
        // installed row's state button ends at x 700, 157-179 high; the
        // menu opens under it, "Disable" its second entry.
        on_window(w, {"mousemove", "--window", "%W", "660", "168", "click", "1"});
        on_window(w, {"mousemove", "--window", "%W", "600", "233", "click", "1"});
      });
  ASSERT_TRUE(session);
  EXPECT_NE(read_file(states).find("p = 0 - testplug"), std::string::npos) << read_file(states);
}

// Points of a 900 × 640 window with the palette open: the plug-ins page's
// "Install from file…" (and a point of its fill clear of the label), the
// plug-in terms' "Agree & Continue", and three points inside the package
// chooser's folder view.
constexpr int kInstallFromFileX = 530, kInstallFromFileY = 79;
constexpr int kInstallFillX = 470, kInstallFillY = 70;
constexpr int kAgreeX = 631, kAgreeY = 567;
constexpr std::array<std::pair<int, int>, 3> kChooserView{{{560, 300}, {600, 350}, {650, 400}}};

unsigned long plugins_pixel_at(quorin::testing::WindowPicture& picture, int x, int y) {
  picture.settled();
  const std::vector<unsigned long> row = picture.row(y, x, x + 1);
  return row.empty() ? 0 : row.front();
}
int red_of(unsigned long p) { return static_cast<int>((p >> 16) & 0xFF); }
int green_of(unsigned long p) { return static_cast<int>((p >> 8) & 0xFF); }
int blue_of(unsigned long p) { return static_cast<int>(p & 0xFF); }

// The page's header button is a muted blue; the terms' answer button a
// bright one; the chooser's folder view is darker than the panel.
bool plugins_page_shown(quorin::testing::WindowPicture& picture) {
  const unsigned long p = plugins_pixel_at(picture, kInstallFillX, kInstallFillY);
  return blue_of(p) > red_of(p) + 40 && blue_of(p) < 180;
}
bool plugin_terms_shown(quorin::testing::WindowPicture& picture) {
  const unsigned long p = plugins_pixel_at(picture, kAgreeX - 31, kAgreeY + 8);
  return blue_of(p) > 200 && red_of(p) < 140;
}
bool chooser_shown(quorin::testing::WindowPicture& picture) {
  return std::ranges::all_of(kChooserView, [&](const std::pair<int, int>& at) {
    const unsigned long p = plugins_pixel_at(picture, at.first, at.second);
    return red_of(p) + green_of(p) + blue_of(p) < 130;
  });
}

// The palette on the Preview plugins page, then "Install from file…".
void press_install_from_file(const std::string& w, quorin::testing::WindowPicture& picture) {
  on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
  on_window(w, {"type", "--delay", "20", "Preview plugins"});
  on_window(w, {"key", "Return"});
  ASSERT_TRUE(quorin::testing::eventually([&] { return plugins_page_shown(picture); }, std::chrono::seconds(10)));
  on_window(w, {"mousemove", "--window", "%W", std::to_string(kInstallFromFileX), std::to_string(kInstallFromFileY),
                "click", "1"});
}

// The terms agreed at the first start hold the plug-in terms: "Install from
// file…" opens the package chooser at once, without asking them again.
TEST(PluginsWindow, TermsAgreedAtTheFirstStartAreNotAskedAgain) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "language = en\nagreement_accepted = 4\n");
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        press_install_from_file(w, picture);
        EXPECT_TRUE(quorin::testing::eventually([&] { return chooser_shown(picture); }, std::chrono::seconds(10)));
        EXPECT_FALSE(plugin_terms_shown(picture));
      });
  ASSERT_TRUE(session);
}

// Plug-in terms not agreed yet: "Install from file…" shows them, and one
// press on "Agree & Continue" stores the answer and opens the chooser.
TEST(PluginsWindow, AgreeingToThePluginTermsGoesOnToTheChooser) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "language = en\nagreement_accepted = 3\n");
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        press_install_from_file(w, picture);
        ASSERT_TRUE(quorin::testing::eventually([&] { return plugin_terms_shown(picture); }, std::chrono::seconds(10)));
        on_window(w, {"mousemove", "--window", "%W", std::to_string(kAgreeX), std::to_string(kAgreeY), "click", "1"});
        EXPECT_TRUE(quorin::testing::eventually([&] { return chooser_shown(picture); }, std::chrono::seconds(10)));
      });
  ASSERT_TRUE(session);
  EXPECT_NE(read_file(home.path() / "cfg/quorin/config.ini").find("plugin_terms_accepted = 1\n"), std::string::npos);
}

}  // namespace
}  // namespace quorin::app
