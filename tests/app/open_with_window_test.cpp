// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/env_guard.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/software_vulkan.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::file_has;
using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::WindowPicture;
using quorin::testing::windowed;
using quorin::testing::within;

// A program pinned for ".txt" whose file is gone: choosing it from a text
// file's Open With menu shows the launch-failure toast at the bottom of the
// window instead of doing nothing, and the pin stays in config.ini for the
// user to remove. No desktop entries are visible and the recommended
// programs are off, so the pin is the menu's first entry.
TEST(OpenWithWindow, APinnedProgramThatIsGoneShowsTheFailureToast) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/notes.txt", "n");
  const std::string pin = "openwith_pin = .txt|Gone Viewer|" + (home.path() / "gone/viewer").string() + "\n";
  home.write("cfg/quorin/config.ini",
             "language = en\nquickbar_layout = off\nopenwith_show_assoc = false\n" + pin);
  home.mkdir("share");
  quorin::testing::EnvGuard env;
  env.set("XDG_DATA_HOME", (home.path() / "share").string());
  env.set("XDG_DATA_DIRS", (home.path() / "share").string());
  quorin::testing::use_software_vulkan(env);
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  bool toast_shown = false;
  ASSERT_TRUE(quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        WindowPicture picture(w);
        const auto toast_strip = [&] { return picture.row(640 - 45, 400, 500); };
        picture.settled();
        const std::vector<unsigned long> quiet = toast_strip();
        on_window(w, {"windowfocus", "--sync", "%W"});
        on_window(w, {"mousemove", "--window", "%W", std::to_string(quorin::testing::kFirstRowX),
                      std::to_string(quorin::testing::kFirstRowY), "click", "3"});
        on_window(w, {"key", "slash"});
        on_window(w, {"type", "--delay", "20", "open with"});
        on_window(w, {"key", "Return"});
        on_window(w, {"key", "Return"});
        toast_shown = within(std::chrono::seconds(10), [&] { return toast_strip() != quiet; });
      }));
  EXPECT_TRUE(toast_shown) << "\"Could not start “Gone Viewer”\" shows";
  EXPECT_TRUE(file_has(config, pin)) << read_file(config);
}

}  // namespace
}  // namespace quorin::app
