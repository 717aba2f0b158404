// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/program_window.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::all_one_colour;
using quorin::testing::file_has;
using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::within;

// "Customize quick bar…" from the bar's own menu opens the Quick Bar page;
// "Show quick buttons" switched off there is stored and the bar's buttons
// are gone from the top band.
TEST(QuickBarPageWindow, CustomizeOpensThePageAndQuickButtonsTurnOff) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "language = en\n");
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  bool drawn_before = false;
  bool blank_after = false;
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        picture.settled();
        // The quick buttons sit right of the sidebar in the top band.
        drawn_before = !all_one_colour(picture.row(20, 260, 560));
        on_window(w, {"mousemove", "--window", "%W", "700", "20", "click", "3"});
        on_window(w, {"type", "--delay", "20", "Customize"});
        on_window(w, {"key", "Return"});
        // "Show quick buttons", the page's second row, in a 900 × 640 window.
        on_window(w, {"mousemove", "--window", "%W", "400", "203", "click", "1"});
        within(std::chrono::seconds(10), [&] { return file_has(config, "quickbar_tools = false"); });
        on_window(w, {"key", "Escape", "Escape"});
        picture.settled();
        blank_after = all_one_colour(picture.row(20, 260, 560));
      });
  ASSERT_TRUE(session);
  EXPECT_TRUE(file_has(config, "quickbar_tools = false")) << read_file(config);
  EXPECT_TRUE(drawn_before);
  EXPECT_TRUE(blank_after);
}

}  // namespace
}  // namespace quorin::app
