// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;

bool config_has(const std::filesystem::path& config, const std::string& text) {
  return std::filesystem::exists(config) && read_file(config).find(text) != std::string::npos;
}

// Bounded: the store is written on the program's next idle step.
template <class Done>
void wait_for(Done&& done) {
  quorin::testing::within(std::chrono::seconds(5), done);
}

// "New scheme…" in the Theme list makes a custom scheme, stored as
// custom_theme lines, and opens its editor; a press on the hue strip
// recolours the tab bar at once; "Delete scheme" takes the lines away.
TEST(SchemeEditorWindow, ANewSchemeIsRecolouredFromTheHueStripAndDeleted) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "");
  home.write("cfg/quorin/config.ini", "language = en\n");
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  bool made = false, deleted = false;
  std::vector<unsigned long> before, after;
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
        on_window(w, {"type", "--delay", "20", "Theme"});
        on_window(w, {"key", "Return"});
        // In a 900 × 640 window: "New scheme…", the last item of the list.
        on_window(w, {"mousemove", "--window", "%W", "637", "397", "click", "1"});
        wait_for([&] { return config_has(config, "custom_theme."); });
        made = config_has(config, "custom_theme.");
        quorin::testing::WindowPicture picture(w);
        picture.settled();
        // The tab bar's band beside the tabs, then a press at the hue
        // strip's top (red).
        before = picture.row(19, 700, 720);
        on_window(w, {"mousemove", "--window", "%W", "622", "156", "click", "1"});
        picture.settled();
        after = picture.row(19, 700, 720);
        on_window(w, {"mousemove", "--window", "%W", "482", "126", "click", "1"});
        wait_for([&] { return !config_has(config, "custom_theme."); });
        deleted = !config_has(config, "custom_theme.");
      });
  ASSERT_TRUE(session);
  EXPECT_TRUE(made);
  EXPECT_FALSE(before.empty());
  EXPECT_NE(before, after);
  EXPECT_TRUE(deleted) << read_file(config);
}

}  // namespace
}  // namespace quorin::app
